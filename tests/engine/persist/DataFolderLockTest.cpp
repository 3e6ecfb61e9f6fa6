/*
 * Shows that a data folder has one lock holder at a time, and that a folder which does not exist
 * is refused with a different error.
 */
#include "engine/persist/DataFolderLock.h"

#include <gtest/gtest.h>

#include "TempDir.h"

TEST(DataFolderLock, OneHolderAtATimeUntilItEnds) {
  testsupport::TempDir dir;
  std::string error;
  auto first = std::make_unique<engine::DataFolderLock>();
  ASSERT_TRUE(first->Acquire(dir.Path(), error)) << error;
  engine::DataFolderLock second;
  EXPECT_FALSE(second.Acquire(dir.Path(), error));
  EXPECT_NE(error.find("is in use"), std::string::npos) << error;
  EXPECT_FALSE(second.Held());
  // Destroying the holder is what frees the folder; the same second object then succeeds.
  first.reset();
  EXPECT_TRUE(second.Acquire(dir.Path(), error)) << error;

  engine::DataFolderLock missing;
  EXPECT_FALSE(missing.Acquire(dir / "absent", error));
  EXPECT_NE(error.find("cannot open the data folder"), std::string::npos) << error;
}
