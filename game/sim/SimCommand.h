#pragma once
// barnstack --simulate HOURS --strategy NAME --out DIR [--seed N] [--assets DIR]
namespace game::sim {

bool IsSimulateCommand(int argc, const char* const* argv);
// Runs the simulation and writes DIR/pacing.csv and DIR/summary.txt; the exit code.
int RunSimulateCommand(int argc, const char* const* argv);

}  // namespace game::sim
