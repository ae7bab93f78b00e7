#pragma once

/** For owners of many blocks: one step of the common lifecycle, applied to a list of them. */
namespace Aurvex
{
template <typename... Blocks>
void setSampleRateOf(double sampleRate, Blocks&... blocks)
{
    (blocks.setSampleRate(sampleRate), ...);
}

template <typename... Blocks>
void resetAll(Blocks&... blocks)
{
    (blocks.reset(), ...);
}
} // namespace Aurvex
