#include "engine/host/HostMain.h"
#include "game/app/Boot.h"

int main(int argc, char** argv) {
    return engine::RunHostMain(argc, argv, game::Boot);
}
