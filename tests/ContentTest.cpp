#include "engine/core/ContentFiles.h"
#include "engine/scene/TreeBuilder.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

// Every fault in a file is logged as an error, which fails the test.
TEST(Content, EveryFileLoads) {
  const support::Sandbox sandbox;
  for (const std::string& path : ContentFiles::List("data")) {
    EXPECT_TRUE(path == "data/Colors" || Assets::Find<DataAsset>(path)) << path << " names no type";
  }
  for (const std::string& path : ContentFiles::List("templates")) EXPECT_TRUE(Assets::FindTemplate(path)) << path;
  for (const std::string& path : ContentFiles::List("scenes")) {
    // The files in a scene's own folder refer to their neighbours, so they load only as part of it.
    if (path.find('/') != path.rfind('/')) continue;
    TreeBuilder builder;
    const auto scene = builder.BuildShape(path);
    builder.FillFields();
    EXPECT_TRUE(scene) << path;
  }
}

// A picture drawn since the last build is not baked yet, which is what its message must say.
TEST(Content, APictureThatNoBuildHasBakedIsNamedAsMissing) {
  support::Sandbox sandbox;
  sandbox.device.SetAsset("data/Table.json", R"({"type": "WeaponDataSO", "_icon": "art/weapons/frost_needle"})");
  const support::ExpectedLog said(
      "art/weapons/frost_needle is no engine::Sprite: it is missing from the art that the last build baked, and new "
      "art needs a build");
  EXPECT_TRUE(Assets::Find<DataAsset>("data/Table"));
  EXPECT_EQ(said.Count(), 1);
}

// A failure names the file of the clone being built, even when the shared compiler cache compiled it in another clone.
TEST(Build, SourcePathsAreRelativeToTheCheckout) { EXPECT_EQ(std::string_view(__FILE__), "tests/ContentTest.cpp"); }

}  // namespace
