// SPDX-License-Identifier: MIT
#include "platform/host/dump.h"
#include "platform/widgets/qt_app.h"
#include "support/temp_dir.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// What the dump writes of a named row, a text on its own and a picture without a name.
TEST(DumpAccessible, ANamedGroupComesBeforeWhatItDrawsAndExposedObjectsCarryRoleAndName) {
    testing::ensureQtApp();
    testing::TempDir documents;
    PlatformConfig config;
    config.resources = VELMORA_RESOURCES_DIR;
    config.device.documents = documents.path();
    config.ads = AdProvider::Off;
    Platform platform(config);
    Display& display = platform.display();
    const TextStyle style{"Helvetica", 22, 0, TextAlign::Left, {1, 1, 1, 1}};
    display.newRect(&display.root(), 384, 100, 576, 40)->setFill({0, 0, 0, 1});
    auto row = display.newGroup(&display.root());
    display.newRect(row.get(), 384, 300, 576, 100)->setFill({0.2f, 0.2f, 0.2f, 1});
    display.newText(row.get(), "ARSENAL", 200, 300, style);
    AccessibleInfo info;
    info.role = AccessibleRole::PageTab;
    info.name = "Matches";
    info.selected = true;
    row->setAccessible(info);
    auto clock = display.newText(&display.root(), "67:12", 200, 500, style);
    clock->setName("clock");

    const QJsonArray objects = dumpState(platform)["objects"].toArray();
    ASSERT_EQ(objects.size(), 5);
    EXPECT_FALSE(objects[0].toObject().contains("role")) << "decoration";
    const QJsonObject group = objects[1].toObject();
    EXPECT_EQ(group["kind"], "group");
    EXPECT_EQ(group["role"], "page_tab");
    EXPECT_EQ(group["name"], "Matches");
    EXPECT_EQ(group["selected"], true);
    EXPECT_EQ(group["bounds"].toArray(), (QJsonArray{96, 250, 576, 100}));
    EXPECT_EQ(objects[2].toObject()["kind"], "rect");
    EXPECT_FALSE(objects[3].toObject().contains("role")) << "the tab speaks for its text";
    const QJsonObject text = objects[4].toObject();
    EXPECT_EQ(text["role"], "static_text");
    EXPECT_EQ(text["name"], "67:12");
    EXPECT_EQ(text["label"], "clock") << "the free-form label moves aside for the spoken name";
}

} // namespace
} // namespace velmora::platform
