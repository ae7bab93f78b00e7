/*
 * Gives each parameter one id, so that the table that defines it and the processor that reacts to
 * it use the same text. The name the user sees is set in parameterTable and can differ:
 * spaceShimmer is shown as Space Stardust. Saved projects hold the ids, so an id has to keep its
 * spelling even where the display name changes.
 */
#pragma once

#include "framework/parameters/ParameterDefinition.h"

#include <array>

namespace kivo::halcyra
{
namespace ids
{
inline constexpr const char* pluginPower = "pluginPower";
inline constexpr const char* spacePower = "spacePower";
inline constexpr const char* spaceProgram = "spaceProgram";
inline constexpr const char* spaceLength = "spaceLength";
inline constexpr const char* spacePostEffectSelected = "spacePostEffectSelected";
inline constexpr const char* spacePostEffectIntensity = "spacePostEffectIntensity";
inline constexpr const char* spacePreDelay = "spacePreDelay";
inline constexpr const char* spaceDampHi = "spaceDampHi";
inline constexpr const char* spaceDampLo = "spaceDampLo";
inline constexpr const char* spaceShimmer = "spaceShimmer";
inline constexpr const char* spaceWidth = "spaceWidth";
inline constexpr const char* spaceTighten = "spaceTighten";
inline constexpr const char* echoPower = "echoPower";
inline constexpr const char* echoFeedback = "echoFeedback";
inline constexpr const char* echoVolumeDecay = "echoVolumeDecay";
inline constexpr const char* echoMode = "echoMode";
inline constexpr const char* echoFlavor = "echoFlavor";
inline constexpr const char* echoReverse = "echoReverse";
inline constexpr const char* echoWidthMode = "echoWidthMode";
inline constexpr const char* echoFilterLo = "echoFilterLo";
inline constexpr const char* echoFilerHi = "echoFilerHi"; // Spelled so in saved projects.
inline constexpr const char* spaceEchoMix = "spaceEchoMix";
inline constexpr const char* spaceEchoEmphasis = "spaceEchoEmphasis";
inline constexpr const char* spaceEchoWetLock = "spaceEchoWetLock";
inline constexpr const char* mainSync = "mainSync";
inline constexpr const char* mainDucker = "mainDucker";
inline constexpr const char* mainGain = "mainGain";
inline constexpr const char* glueCompressor = "glueCompressor";
inline constexpr const char* backgroundTheme = "backgroundTheme";

// The position is the step, counted from 0: echoTab0 is shown as Echo Step 1. The processor passes
// this position down to MultiTapDelay, which has sixteen taps and does not check the index, so the
// array must not outgrow numTaps.
inline constexpr std::array<const char*, 16> echoSteps{
    "echoTab0", "echoTab1", "echoTab2",  "echoTab3",  "echoTab4",  "echoTab5",  "echoTab6",  "echoTab7",
    "echoTab8", "echoTab9", "echoTab10", "echoTab11", "echoTab12", "echoTab13", "echoTab14", "echoTab15"};
} // namespace ids

/** In host order. */
std::vector<ParameterDefinition> parameterTable();
} // namespace kivo::halcyra
