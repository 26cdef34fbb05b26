/*
 * Builds small object trees in the global Scene and checks parenting, sibling order, path lookup,
 * active state, component lookup and the routines that components own. Recorder components write
 * their hooks into the fixture's trace, which the tests compare as a whole, so both the order and
 * the absence of hooks count. Destroying and removing take effect for callers at once, while
 * teardown waits for Scene::EndFrame. Scene, Log, RoutineRunner and Time are shared between tests,
 * so the fixtures put them back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RecorderComponent.h"

namespace {

using engine::GameObject;
using engine::Scene;
using scene_test::Recorder;

class GameObjectTest : public ::testing::Test {
protected:
    // Captured messages let the tests check refusals that are reported in the log.
    void SetUp() override { engine::Log::StartCapture(); }
    void TearDown() override {
        // Objects left over from the test are torn down here, while trace still exists for their
        // last hooks.
        Scene::ResetForTests();
        engine::Log::StopCapture();
    }

    // Joins the names of the direct children in sibling order, such as "a,b"; an object without
    // children gives an empty string.
    static std::string ChildNames(const GameObject& object) {
        std::string names;
        for (int i = 0; i < object.childCount(); ++i) {
            names += (i ? "," : "") + object.GetChild(i)->name();
        }
        return names;
    }

    // Recorder and FreeNote keep hold of this vector and write to it during teardown, so it has to
    // outlive the scene's objects.
    std::vector<std::string> trace;
};

TEST_F(GameObjectTest, SetParentMovesTheObjectToTheEndOfItsNewParentsChildren) {
    GameObject& window = Scene::CreateGameObject("window");
    GameObject& a = Scene::CreateGameObject("a", &window);
    GameObject& b = Scene::CreateGameObject("b");
    EXPECT_EQ(Scene::roots().size(), 2u);

    b.SetParent(&window);
    EXPECT_EQ(ChildNames(window), "a,b");
    EXPECT_EQ(b.parent(), &window);
    EXPECT_EQ(Scene::roots().size(), 1u);

    // A null parent makes the object a root again, placed after the existing ones: window is root
    // 0 and a becomes root 1.
    a.SetParent(nullptr);
    EXPECT_EQ(ChildNames(window), "b");
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(a.GetSiblingIndex(), 1);  // the last root
}

TEST_F(GameObjectTest, SetParentRefusesItselfAndItsOwnDescendants) {
    GameObject& top = Scene::CreateGameObject("top");
    GameObject& middle = Scene::CreateGameObject("middle", &top);
    GameObject& bottom = Scene::CreateGameObject("bottom", &middle);
    top.SetParent(&top);
    // Accepting this would close a loop from top through middle and bottom back to top. The
    // refusal leaves the tree as it was and logs an error.
    top.SetParent(&bottom);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(bottom.parent(), &middle);
    EXPECT_TRUE(
        engine::Log::CapturedContains(engine::LogLevel::Error, "SCENE: top cannot become a child"));
}

TEST_F(GameObjectTest, SiblingIndexMovesWithinTheChildrenAndClamps) {
    // The index is the position the child has after the move. Moving c1 to 3 gives c0,c2,c3,c1,
    // with the others closing the gap.
    const struct {
        const char* what;
        int child;
        int index;
        const char* order;
    } cases[] = {
        {"forwards", 1, 3, "c0,c2,c3,c1"},         {"backwards", 3, 0, "c3,c0,c1,c2"},
        {"same place", 2, 2, "c0,c1,c2,c3"},       {"past the end clamps", 0, 99, "c1,c2,c3,c0"},
        {"negative clamps", 2, -5, "c2,c0,c1,c3"},
    };
    for (const auto& c : cases) {
        GameObject& parent = Scene::CreateGameObject("parent");
        for (int i = 0; i < 4; ++i) Scene::CreateGameObject("c" + std::to_string(i), &parent);
        GameObject* moved = parent.GetChild(c.child);
        moved->SetSiblingIndex(c.index);
        EXPECT_EQ(ChildNames(parent), c.order) << c.what;
        // Reads the index back, which also covers clamping: a request for 99 among four children
        // must report 3.
        EXPECT_EQ(parent.GetChild(moved->GetSiblingIndex()), moved) << c.what;
        // Clears the scene so that each row starts from a fresh parent.
        Scene::ResetForTests();
    }
}

TEST_F(GameObjectTest, FirstAndLastSibling) {
    GameObject& parent = Scene::CreateGameObject("parent");
    for (int i = 0; i < 3; ++i) Scene::CreateGameObject("c" + std::to_string(i), &parent);
    parent.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), "c1,c2,c0");
    parent.GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), "c0,c1,c2");
}

TEST_F(GameObjectTest, FindWalksDirectChildrenOneStepAtATime) {
    GameObject& root = Scene::CreateGameObject("Root");
    GameObject& window = Scene::CreateGameObject("window", &root);
    GameObject& button = Scene::CreateGameObject("btnUpgrade", &window);
    GameObject& cost = Scene::CreateGameObject("txtCost", &button);
    GameObject& secondButton = Scene::CreateGameObject("btnUpgrade", &window);
    // Sits under the second btnUpgrade. Find settles on the first match at each step and does not
    // go back to try the other, so "window/btnUpgrade/other" finds nothing.
    Scene::CreateGameObject("other", &secondButton);

    // A doubled or trailing slash makes an empty step, which matches no child, so those paths fail
    // instead of being tidied up.
    const struct {
        const char* path;
        GameObject* found;
    } cases[] = {
        {"window/btnUpgrade/txtCost", &cost},
        {"window/btnUpgrade", &button},  // the first of two with that name
        {"window", &window},
        {"txtCost", nullptr},  // not a direct child
        {"window/btnUpgrade/other", nullptr},
        {"window/missing/txtCost", nullptr},
        {"window//txtCost", nullptr},
        {"window/btnUpgrade/txtCost/", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(root.Find(c.path), c.found) << '"' << c.path << '"';
}

TEST_F(GameObjectTest, GetChildOutOfRangeIsNullAndLogged) {
    GameObject& parent = Scene::CreateGameObject("parent");
    Scene::CreateGameObject("only", &parent);
    EXPECT_EQ(parent.GetChild(1), nullptr);
    EXPECT_EQ(parent.GetChild(-1), nullptr);
    EXPECT_TRUE(
        engine::Log::CapturedContains(engine::LogLevel::Error, "SCENE: parent has no child 1"));
}

TEST_F(GameObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    GameObject& top = Scene::CreateGameObject("top");
    GameObject& middle = Scene::CreateGameObject("middle", &top);
    GameObject& bottom = Scene::CreateGameObject("bottom", &middle);
    top.SetActive(false);
    // activeSelf is the object's own flag and ignores its ancestors; activeInHierarchy combines
    // the flags all the way up.
    EXPECT_TRUE(bottom.activeSelf());
    EXPECT_FALSE(bottom.activeInHierarchy());
    top.SetActive(true);
    middle.SetActive(false);
    EXPECT_TRUE(top.activeInHierarchy());
    EXPECT_FALSE(bottom.activeInHierarchy());
}

TEST_F(GameObjectTest, EnableHooksFollowTheHierarchysActiveState) {
    GameObject& top = Scene::CreateGameObject("top");
    GameObject& child = Scene::CreateGameObject("child", &top);
    top.AddComponent<Recorder>(trace, "top");
    child.AddComponent<Recorder>(trace, "child");
    // On an active object, AddComponent runs Awake and OnEnable before it returns, so the two
    // components do not interleave.
    EXPECT_EQ(trace, (std::vector<std::string>{"top.Awake", "top.OnEnable", "child.Awake",
                                               "child.OnEnable"}));

    trace.clear();
    top.SetActive(false);
    child.SetActive(false);  // already inactive in the hierarchy: nothing to tell
    // Only top is enabled here, because child's own flag was cleared while its parent was
    // inactive. Its OnEnable comes with the next call.
    top.SetActive(true);     // the child stays inactive
    child.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"top.OnDisable", "child.OnDisable", "top.OnEnable",
                                               "child.OnEnable"}));

    trace.clear();
    GameObject& hidden = Scene::CreateGameObject("hidden");
    hidden.SetActive(false);
    // Moving under an inactive parent disables the child although its own flag stays set, so
    // moving back is enough to enable it again. Awake does not run a second time.
    child.SetParent(&hidden);
    child.SetParent(&top);
    EXPECT_EQ(trace, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(GameObjectTest, ComponentsAddedToAnInactiveObjectAwakeButAreNotEnabled) {
    GameObject& object = Scene::CreateGameObject("object");
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>(trace, "r");
    // With the component switched off, activating the object brings no OnEnable. The hook needs
    // both the object active and the component enabled, whichever comes last.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.Awake"}));
    recorder.SetEnabled(true);
    EXPECT_EQ(trace.back(), "r.OnEnable");
    EXPECT_TRUE(recorder.isActiveAndEnabled());
}

struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};

TEST_F(GameObjectTest, GetComponentFindsDerivedTypesInOrder) {
    GameObject& object = Scene::CreateGameObject("object");
    Other& other = object.AddComponent<Other>();
    Derived& derived = object.AddComponent<Derived>();
    Base& base = object.AddComponent<Base>();
    // Derived was added before Base and counts as a Base, so it is the first match. Lookup follows
    // the order of adding and does not prefer the exact type.
    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    EXPECT_EQ(object.GetComponent<Other>(), &other);
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&derived, &base}));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(GameObjectTest, GetComponentInChildrenSearchesDepthFirstAndSkipsInactiveUnlessAsked) {
    GameObject& root = Scene::CreateGameObject("root");
    GameObject& first = Scene::CreateGameObject("first", &root);
    GameObject& deep = Scene::CreateGameObject("deep", &first);
    GameObject& second = Scene::CreateGameObject("second", &root);
    Other& inSecond = second.AddComponent<Other>();
    Other& inDeep = deep.AddComponent<Other>();
    // The component in deep was added last, yet it is found first, because the search finishes the
    // first branch before it looks at second.
    EXPECT_EQ(root.GetComponentInChildren<Other>(), &inDeep);
    first.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Other>(), &inSecond);
    EXPECT_EQ(root.GetComponentInChildren<Other>(true), &inDeep);
    // An inactive root makes everything below it inactive in the hierarchy, although second's own
    // flag is still set.
    root.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Other>(), nullptr);
}

TEST_F(GameObjectTest, RemoveComponentIsHiddenAtOnceAndTornDownAtTheEndOfTheFrame) {
    GameObject& object = Scene::CreateGameObject("object");
    Recorder& recorder = object.AddComponent<Recorder>(trace, "r");
    trace.clear();
    object.RemoveComponent(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The recorder is only marked so far, so the reference can still be read. It must not be used
    // after EndFrame.
    EXPECT_TRUE(recorder.IsDestroyed());
    EXPECT_TRUE(trace.empty());
    Scene::EndFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(object.components().empty());
}

// Adds routines and a clock that moves only when a test calls Frame.
class RoutineGameObjectTest : public GameObjectTest {
protected:
    void TearDown() override {
        // Routines go before the scene is reset. Ticks holds a reference to a counter local to the
        // test body, which has already returned, so a routine must not be resumed from here on.
        engine::RoutineRunner::Main().StopAll();
        engine::Time::Reset();
        GameObjectTest::TearDown();
    }

    // Never ends by itself. It waits before it counts, so ticks equals the number of frames
    // stepped since the start, and the counter must outlive the routine.
    engine::Routine Ticks(int& ticks) {
        for (;;) {
            co_await engine::WaitFrame{};
            ++ticks;
        }
    }

    // Time moves first, so that routines resumed by Step see the new frame's time.
    void Frame() {
        engine::Time::Advance(0.1f);
        engine::RoutineRunner::Main().Step();
    }
};

TEST_F(RoutineGameObjectTest, AComponentsRoutinesStopWhenItsObjectIsDeactivatedOrDestroyed) {
    GameObject& parent = Scene::CreateGameObject("parent");
    GameObject& object = Scene::CreateGameObject("object", &parent);
    Other& component = object.AddComponent<Other>();
    int ticks = 0;
    const engine::RoutineHandle first = component.StartRoutine(ENGINE_ROUTINE(Ticks(ticks)));
    Frame();
    EXPECT_EQ(ticks, 1);
    // Deactivating an ancestor is enough; the object's own flag does not change.
    parent.SetActive(false);
    EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(first));

    parent.SetActive(true);
    const engine::RoutineHandle second = component.StartRoutine(ENGINE_ROUTINE(Ticks(ticks)));
    // The routine has to stop at the Destroy itself, since the check comes without an EndFrame in
    // between.
    Scene::Destroy(&parent);
    EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(second));
    Frame();
    // Still 1: the first routine did not resume when the parent became active again, and the
    // second was stopped before its first frame.
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineGameObjectTest, DisablingAComponentLeavesItsRoutinesRunning) {
    GameObject& object = Scene::CreateGameObject("object");
    Other& component = object.AddComponent<Other>();
    int ticks = 0;
    const engine::RoutineHandle handle = component.StartRoutine(ENGINE_ROUTINE(Ticks(ticks)));
    component.SetEnabled(false);
    Frame();
    EXPECT_EQ(ticks, 1);
    object.SetActive(false);  // the object leaving the hierarchy still stops them
    EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(handle));
}

TEST_F(RoutineGameObjectTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    GameObject& object = Scene::CreateGameObject("object");
    Other& component = object.AddComponent<Other>();
    object.SetActive(false);
    int ticks = 0;
    // A refused start returns a handle that tests false, and the log names the routine.
    EXPECT_FALSE(component.StartRoutine(ENGINE_ROUTINE(Ticks(ticks))));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Warning,
                                              "ROUTINE: Ticks not started: object is inactive"));
}

TEST_F(RoutineGameObjectTest, StopRoutineByNameStopsOnlyThisComponentsRoutines) {
    GameObject& object = Scene::CreateGameObject("object");
    Other& mine = object.AddComponent<Other>();
    Other& theirs = object.AddComponent<Other>();
    int ticks = 0;
    const engine::RoutineHandle own = mine.StartRoutine(ENGINE_ROUTINE(Ticks(ticks)));
    const engine::RoutineHandle other = theirs.StartRoutine(ENGINE_ROUTINE(Ticks(ticks)));
    // Both components run a routine with this name, so the name alone must not decide which one
    // stops.
    mine.StopRoutine(std::string_view("Ticks"));
    EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(own));
    EXPECT_TRUE(engine::RoutineRunner::Main().IsRunning(other));
}

}  // namespace

namespace {

// Notes its own freeing.
class FreeNote : public engine::Component {
public:
    FreeNote(std::vector<std::string>& trace, std::string label)
        : trace_(trace), label_(std::move(label)) {}
    // Runs when the component's memory is released, so the trace shows the order of freeing and
    // not the order of OnDestroy hooks.
    ~FreeNote() override { trace_.push_back("~" + label_); }

private:
    std::vector<std::string>& trace_;
    std::string label_;
};

TEST_F(GameObjectTest, AnOwnerIsFreedBeforeWhatItOwns) {
    // Components last-added first, then children last first, each component before its
    // object's children: a window outlives none of the controls it points at.
    GameObject& window = Scene::CreateGameObject("window");
    // The button is created before the label, so last child first means that label is freed ahead
    // of it.
    GameObject& button = Scene::CreateGameObject("button", &window);
    GameObject& label = Scene::CreateGameObject("label", &window);
    window.AddComponent<FreeNote>(trace, "first");
    window.AddComponent<FreeNote>(trace, "second");
    button.AddComponent<FreeNote>(trace, "button");
    label.AddComponent<FreeNote>(trace, "label");

    Scene::Destroy(&window);
    // The objects are freed during this call, which fills the trace.
    Scene::EndFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"~second", "~first", "~label", "~button"}));
}

}  // namespace
