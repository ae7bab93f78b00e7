#pragma once

#include "framework/presets/PresetComboLNF.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace kivo
{
/** The list that drops from the preset box. While open it lies over the whole content, so that a press beside the
    rows closes it. Unlike a pop-up menu it is not modal and never outlives the editor. */
class PresetList final : public juce::Component, private juce::Timer
{
public:
    explicit PresetList(const PresetComboLNF& look);

    void open(juce::Component& box, juce::StringArray names, std::optional<int> current);

    std::function<void(int index)> onChoice;

    void paint(juce::Graphics& g) override;
    void mouseMove(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    static constexpr int maximumRows = 20;

    void timerCallback() override;
    void close();
    void chooseHighlighted();
    void highlight(std::optional<int> index);
    void scrollTo(int first);

    int getRowCount() const { return std::clamp(names.size(), 1, maximumRows); }
    int rowAt(juce::Point<int> position) const;

    /** -1 or 1 for an end row that stands for more presets beyond it, else 0. */
    int scrollDirectionOf(int row) const;

    void paintItem(juce::Graphics& g, int index, juce::Rectangle<int> area) const;
    void paintArrow(juce::Graphics& g, int direction, juce::Rectangle<int> area) const;

    const PresetComboLNF& look;
    juce::StringArray names;
    std::optional<int> current, highlighted;
    juce::Rectangle<int> panel;
    int rowHeight = 1;
    int firstShown = 0;
    int hoveredScrollDirection = 0;
    float wheelRows = 0.0f;
};
} // namespace kivo
