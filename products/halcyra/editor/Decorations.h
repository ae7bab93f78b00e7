/*
 * Draws two small pieces of artwork that follow the theme: a static patch and an animated logo
 * strip. The editor passes in the theme index, which selects one of two pictures. The logo keeps a
 * frame number that its timer advances and paint reads, and it rests on frame 0.
 */
#pragma once

#include "products/halcyra/editor/Look.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo::halcyra
{
/** A patch of the panel, to hide printed text. */
class TextOverlay final : public juce::Component
{
public:
    explicit TextOverlay(ThemedPicture themedPatches) : patches(std::move(themedPatches)) {}

    void setTheme(std::size_t newTheme) { theme = newTheme; }
    void paint(juce::Graphics& g) override { patches[theme].drawFrame(g, 0, getLocalBounds()); }

private:
    const ThemedPicture patches;
    std::size_t theme = 0;
};

/** The product's name. It plays its animation once when the pointer enters it. */
class ProductLogo2 final : public juce::Component, private juce::Timer
{
public:
    explicit ProductLogo2(ThemedPicture themedStrips) : strips(std::move(themedStrips)) {}

    void setTheme(std::size_t newTheme)
    {
        theme = newTheme;
        play();
    }

    void play()
    {
        if (!isTimerRunning()) startTimer(33);
    }

    void mouseEnter(const juce::MouseEvent&) override { play(); }
    void paint(juce::Graphics& g) override { strips[theme].drawFrame(g, frame, getLocalBounds()); }

private:
    void timerCallback() override
    {
        // Wraps from the last frame to 0, which also ends the run: with 20 frames, 19 is followed
        // by 0.
        frame = (frame + 1) % strips[theme].getFrameCount(getLocalBounds());
        if (frame == 0) stopTimer();
        repaint();
    }

    const ThemedPicture strips;
    std::size_t theme = 0;
    int frame = 0;
};
} // namespace kivo::halcyra
