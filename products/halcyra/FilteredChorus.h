#pragma once

#include "dsp/modulation/FilteredChorusStereo.h"

namespace kivo::halcyra
{
/** The filtered chorus as both engines use it: its right channel leads by a few degrees. */
class FilteredChorus : public Aurvex::FilteredChorusStereo<Aurvex::SineLfo>
{
public:
    FilteredChorus() : FilteredChorusStereo(std::numbers::pi * std::numbers::pi / 100.0) {}
};
} // namespace kivo::halcyra
