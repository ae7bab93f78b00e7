/*
 * Lays out those of the four labels that are visible in one centred row, and drops the start hint
 * as soon as another label shows beside it.
 */
#include "products/sleekmaro/editor/ReadoutStrip.h"

namespace kivo::sleekmaro
{
namespace
{
constexpr const char* startHint = "DRAG MIDDLE CIRCLE TO GET STARTED";
}

ReadoutStrip::ReadoutStrip(bool showsStartHint)
{
    setInterceptsMouseClicks(false, false);
    for (auto* label : {&offsetReadout, &hintReadout, &frequencyReadout, &toolbarReadout})
        addChildComponent(label);
    if (showsStartHint) HoverCaption{&hintReadout, startHint}.setVisible(true);
}

bool ReadoutStrip::holdsStartHint() const
{
    // The text itself is the only record of the hint, so any other text in the label ends it.
    return hintReadout.getText() == startHint;
}

void ReadoutStrip::hideReadouts()
{
    offsetReadout.setVisible(false);
    frequencyReadout.setVisible(false);
    hintReadout.setVisible(holdsStartHint());
    // A hidden label gives up its share of the row, so the rest are spread afresh.
    resized();
}

void ReadoutStrip::resized()
{
    if (holdsStartHint() && std::ranges::count_if(getChildren(), &Component::isVisible) > 1)
    {
        hintReadout.setText({}, juce::dontSendNotification);
        hintReadout.setVisible(false);
    }

    juce::FlexBox row;
    row.justifyContent = juce::FlexBox::JustifyContent::center;
    for (auto* label : getChildren())
    {
        const float maxWidth = label != &hintReadout ? 250.0f : holdsStartHint() ? 200.0f : 135.0f;
        if (label->isVisible()) row.items.add(juce::FlexItem(*label).withFlex(1.0f, 1.0f, 1.0f).withMaxWidth(maxWidth));
    }
    row.performLayout(getLocalBounds());
}
} // namespace kivo::sleekmaro
