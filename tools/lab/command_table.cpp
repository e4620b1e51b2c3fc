/*
 * Holds only the addresses of the commands, so the table does not depend on their initialization
 * order.
 */
#include "tools/lab/command.h"

namespace {

const Command* const commands[] = {
    &TraceCommand, &ChaseCommand, &StatsCommand, &RenderCommand, &ShotCommand,
    &PlayCommand,  &SweepCommand, &MergeCommand, &DecodeCommand, &DataCommand,
};

}  // namespace

std::span<const Command* const> Commands() { return commands; }
