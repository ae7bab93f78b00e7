#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo::test
{
/** A window that needs no display. Input takes the path that real input takes, and as on a screen, only what has
    asked to be repainted is painted again. */
class OffscreenWindow final : public juce::Component
{
public:
    explicit OffscreenWindow(juce::Component& child);
    ~OffscreenWindow() override;

    /** Puts the pointer there with these buttons and keys held. */
    void sendMouse(juce::Point<float> position, juce::ModifierKeys held);
    void sendWheel(juce::Point<float> position, float deltaY, juce::ModifierKeys held);

    /** Lets enough time pass that the next click is not taken for part of a double-click. */
    void pause();

    juce::Image getScreen();

private:
    class Peer;

    juce::ComponentPeer* createNewPeer(int styleFlags, void*) override;
    void childBoundsChanged(juce::Component* child) override { setSize(child->getWidth(), child->getHeight()); }

    juce::RectangleList<int> damage;
    juce::Image screen;
};
} // namespace kivo::test
