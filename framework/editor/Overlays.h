#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/editor/Captions.h"
#include "framework/parameters/ParameterManager.h"

#include <optional>

namespace kivo
{
/** Covers the editor while the plug-in is switched off. A click switches it on. */
class BypassScreen final : public juce::Component
{
public:
    struct VersionText
    {
        juce::Font font;
        juce::Colour colour;
    };

    BypassScreen(ParameterManager& manager, const juce::String& powerID, Filmstrip picture,
                 std::optional<VersionText> versionText = {});

    /** Call it from the content's refresh. */
    void updateVisibility();

    void mouseUp(const juce::MouseEvent&) override { manager.setParameterValue(powerID, 1.0f); }
    void paint(juce::Graphics& g) override;

private:
    ParameterManager& manager;
    const juce::String powerID;
    const Filmstrip picture;
    const std::optional<VersionText> versionText;
};

/** An unseen area over the maker's or the product's mark. A click switches the plug-in off. */
class OpenBypass final : public juce::Component
{
public:
    /** With a caption it also shows the pointing hand. */
    OpenBypass(ParameterManager& manager, const juce::String& powerID, HoverCaption caption = {});

    void mouseEnter(const juce::MouseEvent&) override { caption.setVisible(true); }
    void mouseExit(const juce::MouseEvent&) override { caption.setVisible(false); }
    void mouseUp(const juce::MouseEvent&) override { manager.setParameterValue(powerID, 0.0f); }

private:
    ParameterManager& manager;
    const juce::String powerID;
    const HoverCaption caption;
};

/** An icon that steps its parameter to the next whole value with each click, and shows a frame for each. */
class ToggleSpriteThreeStages final : public juce::Component
{
public:
    /** `frames` holds the frame for the value 0, for 1, and so on. */
    ToggleSpriteThreeStages(ParameterManager& manager, const juce::String& parameterID, Filmstrip sprite,
                            std::vector<int> frames, HoverCaption caption = {});

    /** Call it from the content's refresh. */
    void updateFromParameter();

    void mouseEnter(const juce::MouseEvent&) override { caption.setVisible(isEnabled()); }
    void mouseExit(const juce::MouseEvent&) override { caption.setVisible(false); }
    void mouseUp(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;

private:
    std::size_t readStage() const;

    ParameterManager& manager;
    const juce::String parameterID;
    const Filmstrip sprite;
    const std::vector<int> frames;
    const HoverCaption caption;
    std::size_t shownStage = 0;
};
} // namespace kivo
