#pragma once

namespace Aurvex
{
/** What a chain offers to the editor's meters. Called on the message thread while audio runs. */
class LevelSource
{
public:
    virtual ~LevelSource() = default;

    /** The meter's deflection, from 0 at its floor to 1 at full scale. An unknown index gives 0. */
    virtual float getLevel(int meterIndex) const = 0;
};
} // namespace Aurvex
