/*
 * Shows the current preset's name and turns presses and keys into requests to load another. The
 * text is a copy that changes only when refreshPresetList() is called. Opening the list takes a
 * snapshot of the store's presets, and the index that comes back refers to that snapshot. The
 * store is only read here, while loading and stepping go through the actions.
 */
#include "framework/presets/XeltPresetComboBox.h"

namespace kivo
{
namespace
{
/** Most hosts leave the C locale in force, under which JUCE knows no capitals beyond ASCII. */
juce::String inCapitals(const juce::String& name)
{
    // In these ranges each capital lies 0x20 below its small letter, as 0xe9 goes to 0xc9. The
    // gaps leave out the division sign, 0xf7, and the final sigma, 0x3c2, which have no such
    // partner. Letters that toUpperCase() has already raised fall outside the ranges and are not
    // shifted twice.
    constexpr std::pair<juce::juce_wchar, juce::juce_wchar> latinGreekAndCyrillic[]{
        {0xe0, 0xf6}, {0xf8, 0xfe}, {0x3b1, 0x3c1}, {0x3c3, 0x3cb}, {0x430, 0x44f}};

    juce::String capitals;
    for (const juce::juce_wchar letter : name.toUpperCase())
    {
        const auto holdsLetter = [letter](auto span) { return letter >= span.first && letter <= span.second; };
        capitals += static_cast<juce::juce_wchar>(
            std::ranges::any_of(latinGreekAndCyrillic, holdsLetter) ? letter - 0x20 : letter);
    }
    return capitals;
}
} // namespace

XeltPresetComboBox::XeltPresetComboBox(PresetActions& presetActions, PresetComboLNF firstLook, Unlisted whenUnlisted)
    : actions(presetActions), store(presetActions.getStore()), look(std::move(firstLook)), unlisted(whenUnlisted)
{
    setRepaintsOnMouseActivity(true);
    setWantsKeyboardFocus(true);
    refreshPresetList();

    list.onChoice = [this](int index)
    {
        const juce::File& file = listed[static_cast<std::size_t>(index)].file;
        const auto current = store.findCurrentPreset();
        // Choosing the preset that is already current does not load it again, so changes made
        // since then are kept.
        if (!current || store.getPresets()[*current].file != file) actions.load(file);
    };
}

void XeltPresetComboBox::setLook(PresetComboLNF newLook)
{
    // The list holds a reference to this member, so assigning to it restyles both, and both need a
    // repaint.
    look = std::move(newLook);
    repaint();
    list.repaint();
}

void XeltPresetComboBox::refreshPresetList()
{
    const bool showsName = unlisted == Unlisted::showsOwnName || store.findCurrentPreset().has_value();
    const auto name = inCapitals(showsName ? store.getCurrentPresetName() : store.getDefaultPresetName());
    // Repaints only on a change, so frequent calls cost little.
    if (std::exchange(text, name) != name) repaint();
}

void XeltPresetComboBox::showPopup()
{
    actions.dismissAlert();
    listed = store.getPresets();

    juce::StringArray names;
    for (const auto& preset : listed)
        names.add(inCapitals(preset.name));
    // The index comes from the store's list, which was copied just above, so it fits the names.
    list.open(*this, names, store.findCurrentPreset());
}

void XeltPresetComboBox::mouseDown(const juce::MouseEvent& event)
{
    if (!event.mods.isPopupMenu()) showPopup();
}

// Returning false passes an unused key on to the parent.
bool XeltPresetComboBox::keyPressed(const juce::KeyPress& key)
{
    using Key = juce::KeyPress;

    if (key == Key::upKey || key == Key::leftKey) actions.selectPreviousPreset();
    else if (key == Key::downKey || key == Key::rightKey) actions.selectNextPreset();
    else if (key == Key::returnKey) showPopup();
    else return false;

    return true;
}

void XeltPresetComboBox::paint(juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat();
    g.setColour(look.boxFill);
    g.fillRoundedRectangle(box, 5.0f);
    g.setColour(look.boxOutline);
    // Half a pixel inwards, the line of one pixel lies wholly inside the bounds.
    g.drawRoundedRectangle(box.reduced(0.5f), 3.0f, 1.0f);

    // The margins keep a long name clear of the arrow buttons, which lie on the box.
    g.setColour(isMouseOver() ? look.hoverTextColour : look.normalTextColour);
    g.setFont(look.font);
    g.drawText(text, box.reduced(28.0f, 0.0f), juce::Justification::centred);
}
} // namespace kivo
