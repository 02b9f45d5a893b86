/*
 * Checks that the fixed file name is appended to the folder.
 */
#include <gtest/gtest.h>

#include "digitiser/DataFile.h"

TEST(DataFilePath, AppendsTheFileName) { EXPECT_EQ(digitiser::DataFilePath("/a b"), "/a b/vmlx.txt"); }
