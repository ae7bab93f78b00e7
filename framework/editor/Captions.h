#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo
{
/** A caption or readout. It lets the mouse through, so it may overlap the control that shows it. */
class KivoLabel final : public juce::Label
{
public:
    KivoLabel(const juce::String& text, const juce::Font& font,
              juce::Justification justification = juce::Justification::centredLeft)
        : Label({}, text)
    {
        setFont(font);
        setJustificationType(justification);
        setColour(textColourId, juce::Colour(0xff808080));
        setInterceptsMouseClicks(false, false);
    }
};

/** For a control that may open a dialog. A modal dialog swallows the pointer's leaving, and it would stay lit. */
inline bool looksHovered(const juce::Component& control)
{
    return control.isMouseOver() && !control.isCurrentlyBlockedByAnotherModalComponent();
}

/** A control's hold on the label that it shows while hovered. The editor content owns and places the label, and is
    laid out again whenever the label comes or goes. */
struct HoverCaption
{
    juce::Label* label = nullptr; ///< None for a control without a caption.
    juce::String text{};          ///< For a label that several controls share. Empty leaves the label's own text.

    void setVisible(bool visible) const
    {
        if (label == nullptr) return;

        if (visible && text.isNotEmpty()) label->setText(text, juce::dontSendNotification);
        label->setVisible(visible);
        if (auto* const content = label->getParentComponent()) content->resized();
    }
};
} // namespace kivo
