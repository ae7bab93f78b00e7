#pragma once

#include "dsp/neural/NeuralLayers.h"

#include <string_view>

namespace Aurvex
{
/** Fills the layers from a model's JSON text, and reports progress and problems on standard output.

    A layer of the wrong kind or size keeps its weights while the others load. Malformed JSON, or a weight array of
    the wrong size, loads nothing at all. */
void loadLayers(std::string_view text, NeuralLayers& layers);
} // namespace Aurvex
