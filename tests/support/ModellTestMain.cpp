#include <gtest/gtest.h>

#include "model/state/TextDatei.h"

// The suite writes tens of thousands of files into throw-away folders; flushing
// each to disk would only guard them against a power cut.
int main(int argc, char** argv) {
  FlushenAbschalten(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
