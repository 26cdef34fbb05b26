/*
 * Runs a simulate command, if given, in place of the host and returns its exit code; otherwise
 * hands Boot to the host.
 */
#include "engine/host/HostMain.h"
#include "game/app/Boot.h"
#include "game/sim/SimCommand.h"

int main(int argc, char** argv) {
    if (game::sim::IsSimulateCommand(argc, argv)) return game::sim::RunSimulateCommand(argc, argv);
    return engine::RunHostMain(argc, argv, game::Boot);
}
