#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/editor/Captions.h"

namespace kivo
{
/** An icon that acts as soon as it is pressed: the arrows, save, load and reset of a preset bar, and the dice. */
class XeltPresetButton final : public juce::Component
{
public:
    struct Options
    {
        std::vector<Filmstrip> pictures{}; ///< One strip for each variant. None where the background shows the icon.
        int hoverFrame = 2;
        int inset = 0; ///< Between the bounds and the picture.
        HoverCaption caption{};
        bool keepsCaptionWhenPressed = false;
        juce::MouseCursor::StandardCursorType cursor = juce::MouseCursor::NormalCursor;
    };

    XeltPresetButton(Options buttonOptions, std::function<void()> action)
        : options(std::move(buttonOptions)), onClick(std::move(action))
    {
        setRepaintsOnMouseActivity(true);
        setMouseCursor(options.cursor);
    }

    /** Picks the variant that suits the theme. */
    void setImageIndex(std::size_t index)
    {
        imageIndex = index;
        repaint();
    }

    void mouseEnter(const juce::MouseEvent&) override { options.caption.setVisible(true); }
    void mouseExit(const juce::MouseEvent&) override { options.caption.setVisible(false); }

    void mouseDown(const juce::MouseEvent&) override
    {
        if (!options.keepsCaptionWhenPressed) options.caption.setVisible(false);
        onClick();
    }

    void paint(juce::Graphics& g) override
    {
        if (imageIndex < options.pictures.size())
            options.pictures[imageIndex].drawFrame(g, looksHovered(*this) ? options.hoverFrame : 0,
                                                   getLocalBounds().reduced(options.inset));
    }

private:
    const Options options;
    const std::function<void()> onClick;
    std::size_t imageIndex = 0;
};
} // namespace kivo
