#pragma once

#include "framework/editor/Captions.h"
#include "framework/editor/Fonts.h"

namespace kivo::sleekmaro
{
/** The line of text under the plot. The pad and the toolbar show and hide its labels; those that show share its
    width. On an untouched instance it starts with a hint, which the first other text drives away for good. */
class ReadoutStrip final : public juce::Component
{
public:
    explicit ReadoutStrip(bool showsStartHint);

    /** Hides what the pad has shown. */
    void hideReadouts();

    void resized() override;

    const juce::Font font = fonts::label(10.0f);
    KivoLabel offsetReadout{{}, font, juce::Justification::centred};
    KivoLabel hintReadout{{}, font, juce::Justification::centred}; ///< Also the threshold, and the toolbar's switches.
    KivoLabel frequencyReadout{{}, font, juce::Justification::centred};
    KivoLabel toolbarReadout{{}, font, juce::Justification::centred};

private:
    bool holdsStartHint() const;
};
} // namespace kivo::sleekmaro
