// A short soak with fixed seeds: random events on the real game with its
// invariants checked after each, then save, restart and compare. The long
// runs use the vrell-soak tool with the same generator.

#include <gtest/gtest.h>

#include <string>

#include "soak.h"
#include "support/engine_fixture.h"
#include "targets.h"

namespace vrell::testing {
namespace {

class Soak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Soak, KeepsTheGameConsistentAndSurvivesARestart) {
  TTempFolder install("soak-" + std::to_string(GetParam()));
  soak::TSoakOptions options;
  options.Home = fuzz::GameDataFolder();
  options.Install = install.Path();
  options.Seed = GetParam();
  options.Events = 400;
  options.RenderCheckEvery = 10;
  const soak::TSoakReport report = soak::RunSoak(options);
  EXPECT_TRUE(report.Passed) << report.Failure;
  EXPECT_EQ(report.Events, options.Events);
  // The run reached the things worth soaking.
  for (const char* kind : {"fill", "drag", "place object", "icon", "to disk operations"})
    EXPECT_GT(report.Kinds.count(kind), 0u) << kind;
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, Soak, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace vrell::testing
