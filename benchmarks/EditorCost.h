#pragma once

#include <juce_core/juce_core.h>

namespace kivo::benchmark
{
struct EditorCost
{
    double openingMs;     ///< Building the editor, plus the work of its first paint.
    double percentOfCore; ///< What the process takes with the editor open, less what it takes for the audio alone.
};

/** With audio and the transport running. */
EditorCost measureEditor(const juce::File& plugin);
} // namespace kivo::benchmark
