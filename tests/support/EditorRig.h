#pragma once

#include "framework/editor/EditorShell.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Rig.h"

#include <span>

namespace kivo::test
{
/** Plays the user to a product's real editor. Positions are in the content's design pixels, at any scale. After each
    gesture the waiting messages are delivered and the content is refreshed. */
class EditorRig : public Rig
{
public:
    using Point = juce::Point<int>;
    using Keys = juce::ModifierKeys;

    /** Opens the editor, on an empty preset folder of its own. */
    explicit EditorRig(std::unique_ptr<ProcessorBase> processorUnderTest);
    ~EditorRig();

    template <typename Processor>
    static EditorRig of()
    {
        return EditorRig(std::make_unique<Processor>());
    }

    void close();
    void reopen();
    TemplateEffectAudioProcessorEditor& getEditor() { return *editor; }

    /** Created if need be. Files put there are listed once the editor is reopened. */
    juce::File getPresetFolder() const;

    void moveTo(Point position);
    void moveAway() { moveTo({-10, -10}); }
    void press(Point position, Keys keys = {}); ///< With the left button, unless the keys name another.
    void release();
    void click(Point position, Keys keys = {});
    void doubleClick(Point position);
    void drag(Point from, Point by, Keys keys = {});
    void wheel(Point position, float deltaY, Keys keys = {});
    void type(const juce::String& text); ///< A line break is the return key.
    void pressKey(const juce::KeyPress& key);

    void settle();

    /** Lets timers run until the condition holds. False if it does not within a few seconds. */
    bool waitUntil(const std::function<bool()>& condition);

    /** What the screen shows there, or everywhere. */
    juce::Image look(juce::Rectangle<int> area = {});

    /** The texts of the labels that are showing and the titles and texts of alerts. */
    std::vector<std::string> getVisibleTexts();

    juce::Component* componentAt(Point position) { return editor->getContent().getComponentAt(position); }

    /** The ID of the parameter that the host is told of when the pointer is there. Empty for none. */
    juce::String parameterAt(Point position);

private:
    void sendMouse();

    const juce::TemporaryFile dataFolder;
    std::unique_ptr<TemplateEffectAudioProcessorEditor> editor;
    std::unique_ptr<OffscreenWindow> window;
    Point pointer;
    Keys held;
};

bool looksSame(const juce::Image& a, const juce::Image& b);

struct Gesture
{
    EditorRig::Point start;
    std::function<void(EditorRig&)> perform;
};

Gesture click(EditorRig::Point position, EditorRig::Keys keys = {});
Gesture doubleClick(EditorRig::Point position);
Gesture drag(EditorRig::Point from, EditorRig::Point by, EditorRig::Keys keys = {});
Gesture wheel(EditorRig::Point position, float deltaY, EditorRig::Keys keys = {});

/** One row of a product's table of controls. Values are plain. */
struct ControlCase
{
    const char* parameterID;
    float before;
    Gesture gesture;
    float after;

    std::vector<std::pair<const char*, float>> given{}; ///< Other parameters, which otherwise hold their defaults.
    juce::StringArray alsoChanges{};
    juce::Rectangle<int> shownIn{}; ///< If not in the component on which the gesture starts.
};

/** For each row: the gesture takes the parameter from `before` to within a thousandth of its range of `after` and
    moves no other, and the screen changes when the host then puts it back. */
void expectControlsWork(EditorRig& rig, std::span<const ControlCase> cases);
} // namespace kivo::test
