// The icon set as the generator reads it: aliases lead to their icons, an unknown icon is an error,
// and the installed set has every icon the drawings use (a new version that renames one fails here,
// not in the middle of a build).

#include "IconSet.h"
#include "Drawings.h"
#include "ItemDrawings.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace halvard::assets;

namespace {

TEST(IconSet, AliasesLeadToTheirIconsAndUnknownNamesFail) {
    const IconSet set = IconSet::parse(R"({"prefix":"t","width":32,"height":32,
        "icons":{"ticket":{"body":"<path d='M0 0h32v32z'/>"},"wide":{"body":"<g/>","width":48}},
        "aliases":{"pass":{"parent":"ticket"},"stub":{"parent":"pass"},"lost":{"parent":"nothing"}}})");
    EXPECT_TRUE(set.has("stub"));
    EXPECT_FALSE(set.has("lost"));
    EXPECT_EQ(set.svg("stub"), set.svg("ticket"));
    EXPECT_NE(set.svg("ticket").find("viewBox=\"0 0 32 32\""), std::string::npos);
    EXPECT_NE(set.svg("wide").find("viewBox=\"0 0 48 32\""), std::string::npos);
    EXPECT_THROW(set.svg("lost"), std::runtime_error);
}

TEST(IconSet, TheInstalledSetHasEveryIconTheDrawingsUse) {
    const IconSet set = IconSet::load(std::string(HALVARD_ICON_SET) + "/icons.json");
    for (const std::string& name : drawingIcons()) EXPECT_TRUE(set.has(name)) << name;
    for (const std::string& name : itemDrawingIcons()) EXPECT_TRUE(set.has(name)) << name;
}

TEST(IconSet, TheLicenceNamesTheSetItsAuthorAndTheLicence) {
    const std::string text = iconLicence(HALVARD_ICON_SET);
    EXPECT_NE(text.find("Fluent Emoji Flat"), std::string::npos);
    EXPECT_NE(text.find("Copyright (c) Microsoft Corporation"), std::string::npos);
    EXPECT_NE(text.find("Permission is hereby granted"), std::string::npos);
}

} // namespace
