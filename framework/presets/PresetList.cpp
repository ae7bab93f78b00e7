/*
 * Draws rows of preset names under a box and reports the one that is picked. Opening it sets the
 * names, the panel and the first name shown, on which the painting and the hit tests both rely.
 * Mouse, wheel, keys and timer then act through the same highlight and scroll position. Where
 * names continue past an end of the panel, the row there turns into an arrow that scrolls while
 * the mouse is over it.
 */
#include "framework/presets/PresetList.h"

namespace kivo
{
PresetList::PresetList(const PresetComboLNF& listLook) : look(listLook)
{
    setWantsKeyboardFocus(true);
}

void PresetList::open(juce::Component& box, juce::StringArray presetNames, std::optional<int> currentIndex)
{
    // The box must have a parent. The list fills that parent from its origin, so the box's bounds
    // serve unchanged as the list's own coordinates.
    juce::Component& content = *box.getParentComponent();
    names = std::move(presetNames);
    current = currentIndex;
    highlighted.reset();

    // Twenty rows share the room below the box: 500 pixels give rows of 25. The minimum of 1 keeps
    // rowAt() from dividing by zero.
    rowHeight = std::max(1, (content.getHeight() - box.getBottom()) / maximumRows);
    panel = box.getBounds().withY(box.getBottom() + 1).withHeight(getRowCount() * rowHeight);
    // Puts the current preset near the middle: of 100 names, number 50 makes 40 the first. The
    // names must be set by now, as scrollTo() clamps to their number.
    scrollTo(current.value_or(0) - maximumRows / 2);

    setBounds(content.getLocalBounds());
    content.addAndMakeVisible(this);
    toFront(true);
}

void PresetList::close()
{
    stopTimer();
    setVisible(false);
}

void PresetList::chooseHighlighted()
{
    if (!highlighted) return;

    // Closing leaves the highlight set, so it can still be read for the call.
    close();
    onChoice(*highlighted);
}

void PresetList::highlight(std::optional<int> index)
{
    if (std::exchange(highlighted, index) != index) repaint(panel);
}

void PresetList::scrollTo(int first)
{
    // 50 names allow 0 to 30, and a list that fits stays at 0.
    firstShown = std::clamp(first, 0, std::max(0, names.size() - maximumRows));
    repaint(panel);
}

int PresetList::rowAt(juce::Point<int> position) const
{
    // An empty list still shows one blank row, which must not count as a hit.
    return panel.contains(position) && !names.isEmpty() ? (position.y - panel.getY()) / rowHeight : -1;
}

int PresetList::scrollDirectionOf(int row) const
{
    if (row == 0 && firstShown > 0) return -1;
    return row == maximumRows - 1 && firstShown + maximumRows < names.size() ? 1 : 0;
}

void PresetList::mouseMove(const juce::MouseEvent& event)
{
    const int row = rowAt(event.getPosition());
    hoveredScrollDirection = scrollDirectionOf(row);
    // An arrow row is never highlighted, so releasing the mouse there chooses nothing.
    highlight(row >= 0 && hoveredScrollDirection == 0 ? std::optional(firstShown + row) : std::nullopt);

    if (hoveredScrollDirection == 0) stopTimer();
    else if (!isTimerRunning()) startTimer(60);
}

void PresetList::mouseExit(const juce::MouseEvent&)
{
    stopTimer();
    highlight(std::nullopt);
}

void PresetList::mouseDown(const juce::MouseEvent& event)
{
    if (rowAt(event.getPosition()) < 0) close();
}

void PresetList::mouseUp(const juce::MouseEvent& event)
{
    // The second half of a double-click on the box is a press beside the rows, and has closed the list.
    if (!isVisible()) return;

    // Moves made with the button down do not arrive as mouseMove(), so the highlight is brought up
    // to date first.
    mouseMove(event);
    chooseHighlighted();
}

void PresetList::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Keeps the fraction for the next event: a delta of 0.25 scrolls up two rows and leaves half a
    // row over.
    wheelRows -= wheel.deltaY * 10.0f;
    const float whole = std::trunc(wheelRows);
    wheelRows -= whole;

    scrollTo(firstShown + static_cast<int>(whole));
    // The rows have moved under a pointer that may be still.
    mouseMove(event);
}

void PresetList::timerCallback()
{
    // At the end of the list the clamp holds the position, whatever ticks still follow.
    scrollTo(firstShown + hoveredScrollDirection);
}

bool PresetList::keyPressed(const juce::KeyPress& key)
{
    const int step = key == juce::KeyPress::downKey ? 1 : key == juce::KeyPress::upKey ? -1 : 0;

    if (key == juce::KeyPress::escapeKey) close();
    else if (key == juce::KeyPress::returnKey) chooseHighlighted();
    else if (step != 0 && !names.isEmpty())
    {
        // With nothing highlighted or current, either key goes to the first name.
        const int index = std::clamp(highlighted.value_or(current.value_or(-1)) + step, 0, names.size() - 1);
        highlight(index);
        // Keeps the highlight in rows 1 to 18, clear of the arrows. For index 30 and a first row
        // of 5, the range is 12 to 29, so the list scrolls to 12.
        scrollTo(std::clamp(firstShown, index + 2 - maximumRows, index - 1));
    }
    else return false;

    return true;
}

void PresetList::paint(juce::Graphics& g)
{
    g.setColour(look.listBackground);
    g.fillRoundedRectangle(panel.toFloat(), 3.0f);

    auto rows = panel;
    for (int row = 0; row < getRowCount(); ++row)
    {
        const auto area = rows.removeFromTop(rowHeight);
        if (const int direction = scrollDirectionOf(row)) paintArrow(g, direction, area);
        else paintItem(g, firstShown + row, area);
    }
}

void PresetList::paintItem(juce::Graphics& g, int index, juce::Rectangle<int> area) const
{
    area.reduce(6, 1);
    // Taken off every row, marked or not, so that the names line up. A height of 23 gives a width
    // of 17.
    const auto tick = area.removeFromLeft(area.getHeight() * 10 / 13).toFloat();

    const juce::Colour textColour = index == highlighted ? look.highlightedItemTextColour : look.itemTextColour;
    if (index == current)
    {
        // A dash from a fifth of the column to four fifths, less a pixel.
        g.setColour(look.currentMarkColour.value_or(textColour));
        g.fillRect(tick.getX() + tick.getWidth() / 5.0f, tick.getCentreY() - 0.5f, tick.getWidth() * 0.6f - 1.0f, 1.0f);
    }

    g.setColour(textColour);
    g.setFont(look.font);
    g.drawText(names[index], area, juce::Justification::centredLeft);
}

void PresetList::paintArrow(juce::Graphics& g, int direction, juce::Rectangle<int> area) const
{
    const juce::Image& strip = look.arrow.getImage();
    const auto frame = strip.getBounds().withHeight(strip.getHeight() / 3);
    const auto centre = frame.toFloat().getCentre();

    // Images are drawn with the opacity of the last colour set, which may be translucent.
    g.setOpacity(1.0f);
    g.drawImageTransformed(strip.getClippedImage(frame),
                           juce::AffineTransform::translation(-centre)
                               .scaled(1.0f / Filmstrip::pixelsPerPoint)
                               .rotated(static_cast<float>(direction) * juce::MathConstants<float>::halfPi)
                               .translated(area.toFloat().getCentre()));
}
} // namespace kivo
