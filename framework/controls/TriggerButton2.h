#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo
{
/** An invisible area that acts on a double-click. */
class TriggerButton2 final : public juce::Component
{
public:
    std::function<void()> onClick;

    void mouseDoubleClick(const juce::MouseEvent&) override
    {
        if (isEnabled() && onClick) onClick();
    }
};
} // namespace kivo
