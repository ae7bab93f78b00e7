#pragma once

namespace Aurvex
{
/** What a chain offers to the numeric output meter. Called on the message thread while audio runs. Levels at or
    below -96 dB are silence. */
class PeakRmsSource
{
public:
    virtual ~PeakRmsSource() = default;

    virtual float getPeakDb() const = 0;
    virtual float getRmsDb() const = 0;
};
} // namespace Aurvex
