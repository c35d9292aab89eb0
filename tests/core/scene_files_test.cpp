// Scene files: references, prefabs, the one-line refusal of broken files, and the transform
// conventions the files rely on.

#include <cctype>
#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Probe.h"
#include "game/Registration.h"
#include "platform/scene/SceneLoader.h"
#include "support/RunGame.h"

using namespace coretest;
using ::testing::HasSubstr;

namespace {

// Compares by distance, not per component. A NaN in either vector makes the comparison false, so a
// broken transform fails the check instead of slipping through.
bool near(const pf::Vec3& a, const pf::Vec3& b, float eps = 1e-4f) {
    return glm::length(a - b) < eps;
}

// The probe on r points at another object, at a component of that object and, through its list,
// back at r itself. Links therefore cannot depend on the target being complete before the
// component that names it.
TEST(SceneFiles, ReferencesResolveToObjectsAndComponentsInAnyOrder) {
    auto e = makeEngine("refs");
    pf::Object* r = e->scene()->findById("r");
    pf::Object* t = e->scene()->findById("t");
    auto* p = r->getComponent<Probe>();
    EXPECT_EQ(p->label, "r");
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->kind, Kind::Large);
    EXPECT_EQ(p->target, t);
    EXPECT_EQ(p->other, t->getComponent<Probe>());
    // ElementsAre checks the order too: the list keeps the order written in the file.
    EXPECT_THAT(p->list, ::testing::ElementsAre(t, r));
    EXPECT_EQ(e->scene()->findWithTag("Goal"), t);
    // A slash in the name walks from parent to child, and must reach the same object as the lookup
    // by id.
    EXPECT_EQ(e->scene()->find("Target/Inner"), e->scene()->findById("tc"));
    EXPECT_TRUE(near(r->position(), {1, 2, 3}));
}

TEST(SceneFiles, PrefabInstancesAreSeparateCopiesWithOverrides) {
    auto e = makeEngine("prefabs");
    pf::Scene& s = *e->scene();
    pf::Object* c1 = s.findById("c1");
    pf::Object* c2 = s.findById("c2");
    ASSERT_TRUE(c1 && c2);
    EXPECT_EQ(c1->name, "Crate");
    EXPECT_EQ(c2->name, "Crate2");
    EXPECT_EQ(c1->tag, "Cargo");
    // Each crate's probe points at its own lid, not at the other instance's.
    pf::Object* lid1 = s.findById("c1/lid");
    // An object inside a prefab instance gets the instance's id, a slash and its own id. This
    // keeps "lid" unique although both crates contain one.
    pf::Object* lid2 = s.findById("c2/lid");
    ASSERT_TRUE(lid1 && lid2);
    EXPECT_EQ(c1->getComponent<Probe>()->target, lid1);
    EXPECT_EQ(c2->getComponent<Probe>()->target, lid2);
    EXPECT_EQ(lid1->parent(), c1);
    EXPECT_TRUE(near(lid1->position(), {5, 0.5f, 0}));
    // The instance patches the prefab's component rather than adding a second one.
    EXPECT_EQ(c2->getComponent<Probe>()->count, 3);
    // A count of 3 beside the label "crate" shows that a patch changes only the fields it gives;
    // the others keep the prefab's values.
    EXPECT_EQ(c2->getComponent<Probe>()->label, "crate");
    EXPECT_EQ(lid2->name, "RedLid");
    EXPECT_FALSE(lid2->activeOwn());
    // An object outside the instance can refer to a part inside it, here to the lid of the second
    // crate.
    EXPECT_EQ(s.findById("watcher")->getComponent<Probe>()->target, lid2);

    // A copy made while the scene runs lands where it is asked, with its own lid.
    pf::Object* c3 = e->loader().instantiatePrefab(s, "crate", {0, 0, 9}, pf::Quat{1, 0, 0, 0});
    ASSERT_NE(c3, nullptr);
    EXPECT_TRUE(near(c3->position(), {0, 0, 9}));
    // The copy's lid is reached through its parent here, and the next line indexes the children,
    // so a wrong count has to end the test.
    ASSERT_EQ(c3->children().size(), 1u);
    EXPECT_EQ(c3->getComponent<Probe>()->target, c3->children()[0]);
}

// One row of the table below: a scene that must be refused, and the pieces of text its message
// must contain. The strings are held as bare pointers, so whatever they point at has to live until
// the tests have run; literals do, and so does the static string of deepNesting.
struct BadFile {
    const char* what;
    const char* json;
    std::vector<const char*> mustName;
};

// GoogleTest finds this overload by argument type and uses it to print a row in its output.
// Without it the row would appear as a dump of raw bytes.
static void PrintTo(const BadFile& b, std::ostream* os) {
    *os << b.what;
}

// Test names read as the case they check ("unknown component" -> unknown_component).
static std::string caseName(const ::testing::TestParamInfo<BadFile>& info) {
    std::string n = info.param.what;
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique. Two rows whose descriptions differ only in punctuation or spaces would collide. The
    // cast is needed because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// Holds no state: each row builds its own loader and scene, so no row sees objects left by
// another.
class SceneFileRefusals : public ::testing::TestWithParam<BadFile> {};

// 200 objects, each the child of the one before.
const std::string& deepNesting() {
    // Built on first use and kept until the program ends, because the table stores only the
    // c_str() pointer. A plain local would leave that pointer dangling.
    static const std::string s = [] {
        std::string open, close;
        // The names N0 to N199 tell the depth. With N0 at depth 1, N63 is the 64th and last one
        // allowed, so the refusal has to name N64.
        for (int i = 0; i < 200; ++i) {
            open += R"({"name":"N)" + std::to_string(i) + R"(","children":[)";
            close += "]}";
        }
        // Each object adds two levels of brackets, so this text is 403 levels deep. The row can
        // still reach the limit on objects because it is parsed straight from the string; from a
        // file, the limit of 256 levels of text would refuse it first.
        return R"({"objects":[)" + open + "{\"name\":\"Leaf\"}" + close + "]}";
    }();
    return s;
}

TEST_P(SceneFileRefusals, OneLineNamingFileObjectAndField) {
    registerProbe();
    // The static initialiser runs once per process, however many rows follow, so the game's
    // classes are not registered again for each row.
    static const bool game = (registerGameComponents(), true);  // rows use the game's classes too
    (void)game;
    pf::SceneLoader loader(std::string(TRUCKGAME_FIXTURES) + "/core");
    pf::Scene scene("bad");
    std::string message;
    try {
        // Only a SceneError is caught below, so any other exception fails the row. The rows must
        // therefore be well-formed JSON; syntax errors have a test of their own.
        const pf::Json doc = pf::Json::parse(GetParam().json);
        // The document comes from memory, so the name passed here is the only source of the
        // "bad.json" that the message must mention.
        loader.load(scene, doc, "bad.json");
    } catch (const pf::SceneError& err) {
        message = err.what();
    }
    // An empty message means that load returned without throwing.
    ASSERT_FALSE(message.empty()) << GetParam().what << " was accepted";
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_THAT(message, HasSubstr("bad.json"));
    for (const char* part : GetParam().mustName) EXPECT_THAT(message, HasSubstr(part));
}

// Misspelt names such as "bxo" expect the valid name "box" in the message as well. The large
// numbers are picked to catch silent narrowing: 4294967296 is 2^32 and would become layer 0 in 32
// bits, 1099511627836 is 2^40 + 60 and would become a count of 60, and 1e39 exceeds the largest
// float, about 3.4e38. Some rows spread their JSON over several lines, yet the message must stay
// on one. Rows that name a prefab depend on the files in the core fixtures.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileRefusals,
    ::testing::Values(
        BadFile{"unknown component",
                R"({"objects":[{"name":"Box","components":[{"type":"Nope"}]}]})",
                {"'Box'", "Nope"}},
        BadFile{"unknown field",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","speeed":1}]}]})",
                {"'Box'", "Probe", "speeed"}},
        BadFile{"wrong value type",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","count":"lots"}]}]})",
                {"'Box'", "count", "expected"}},
        BadFile{"fraction for an integer",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","count":1.5}]}]})",
                {"'Box'", "count"}},
        BadFile{"unknown enum value",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","kind":"huge"}]}]})",
                {"'Box'", "kind", "small"}},
        BadFile{"dangling object reference",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","target":"#gone"}]}]})",
                {"'Box'", "target", "#gone"}},
        BadFile{
            "reference to a missing component",
            R"({"objects":[{"id":"b","name":"Box","components":[{"type":"Probe","other":"#b:Quiet"}]}]})",
            {"'Box'", "other"}},
        BadFile{"unknown prefab", R"({"objects":[{"id":"x","prefab":"nothing"}]})", {"nothing"}},
        BadFile{"bad position",
                R"({"objects":[{"name":"Box","position":[1,2]}]})",
                {"'Box'", "position"}},
        BadFile{"unknown object key",
                R"({"objects":[{"name":"Box","colour":"red"}]})",
                {"'Box'", "colour"}},
        BadFile{
            "duplicate id", R"({"objects":[{"id":"a","name":"A"},{"id":"a","name":"B"}]})", {"a"}},
        BadFile{"missing required link",
                R"({"objects":[{"name":"Box","components":[{"type":"Needy","table":[1]}]}]})",
                {"'Box'",
                 "component 'Needy': field 'partner': expected a component reference, none given"}},
        BadFile{"required link given as null",
                R"({"objects":[{"id":"b","name":"Box","components":[{"type":"Probe"},
                   {"type":"Needy","partner":null,"table":[1]}]}]})",
                {"'Box'", "field 'partner'"}},
        BadFile{"empty required table",
                R"({"objects":[{"id":"b","name":"Box","components":[{"type":"Probe"},
                   {"type":"Needy","partner":"#b","table":[]}]}]})",
                {"'Box'", "field 'table': expected a non-empty array, none given"}},
        BadFile{"truck without its wheels and controls",
                R"({"objects":[{"name":"Truck","components":[{"type":"k_CamionManejo"}]}]})",
                {"'Truck'",
                 "component 'k_CamionManejo': field 'levelManager': expected a component "
                 "reference, none given"}},
        BadFile{"truck with an empty gear table",
                R"({"objects":[{"id":"lm","name":"LM","components":[{"type":"k_LevelManager"}]},
                   {"id":"w","name":"Wheel","components":[{"type":"PhysicsWheel"}]},
                   {"id":"c","name":"Controls","components":[{"type":"t_kontrolmobile"},
                     {"type":"k_PedalAcelerador"},{"type":"k_PedalFreno"},{"type":"k_PalancaCambios"}]},
                   {"name":"Truck","components":[{"type":"k_CamionManejo","levelManager":"#lm",
                     "FrontLeftWheel":"#w","FrontRightWheel":"#w","backLeftWheel":"#w",
                     "backRightWheel":"#w","volante":"#c","pedalAcelerador":"#c","pedalFreno":"#c",
                     "palancaCambios":"#c","GearRatio":[]}]}]})",
                {"'Truck'", "field 'GearRatio': expected a non-empty array, none given"}},
        BadFile{
            "unknown mesh",
            R"({"objects":[{"name":"Box","components":[{"type":"MeshRenderer","mesh":"bxo"}]}]})",
            {"'Box'", "MeshRenderer", "'mesh'", "bxo", "box"}},
        BadFile{
            "unknown collider mesh",
            R"({"objects":[{"name":"Ground","components":[{"type":"MeshCollider","mesh":"plnae"}]}]})",
            {"'Ground'", "MeshCollider", "plnae", "plane"}},
        BadFile{
            "unknown texture",
            R"({"objects":[{"name":"Pic","components":[{"type":"ScreenSprite","texture":"Stars_9"}]}]})",
            {"'Pic'", "texture", "Stars_9"}},
        BadFile{
            "unknown sound",
            R"({"objects":[{"name":"Horn","components":[{"type":"AudioSource","clip":"hron"}]}]})",
            {"'Horn'", "clip", "hron"}},
        BadFile{
            "sound named by a path",
            R"({"objects":[{"name":"Horn","components":[{"type":"AudioSource","clip":"../../../etc/passwd"}]}]})",
            {"'Horn'", "clip"}},
        BadFile{"unknown animation clip",
                R"({"objects":[{"name":"Gate","components":[{"type":"Animation","clip":"opne",
                   "clips":[{"name":"open","position":[[0,0,0,0]]}]}]}]})",
                {"'Gate'", "Animation", "opne", "'open'"}},
        BadFile{
            "nesting past the limit", deepNesting().c_str(), {"nested at most 64 deep", "'N64'"}},
        BadFile{"fan-out past the object limit",
                R"({"objects":[{"id":"f","prefab":"fan1"}]})",
                {"prefabs/fan", "at most 20000 objects"}},
        BadFile{"layer beyond 32 bits",
                R"({"objects":[{"name":"Box","layer":4294967296}]})",
                {"'Box'", "layer", "0 to 31"}},
        BadFile{
            "integer beyond its type",
            R"({"objects":[{"name":"Box","components":[{"type":"Probe","count":1099511627836}]}]})",
            {"'Box'", "count", "2147483647"}},
        BadFile{"float for an integer beyond its type",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","count":3e9}]}]})",
                {"'Box'", "count"}},
        BadFile{"number beyond a float",
                R"({"objects":[{"name":"Box","components":[{"type":"Probe","speed":1e300}]}]})",
                {"'Box'", "speed", "range of a float"}},
        BadFile{"position beyond a float",
                R"({"objects":[{"name":"Box","position":[0,1e39,0]}]})",
                {"'Box'", "position"}},
        BadFile{
            "terrain resolution past the limit",
            R"({"objects":[{"name":"Hill","components":[{"type":"TerrainCollider","resolution":1000000000}]}]})",
            {"'Hill'", "resolution", "2 to 1025"}},
        BadFile{"required link a prefab leaves empty",
                R"({"objects":[{"id":"n","prefab":"needy"}]})",
                {"prefabs/needy.json", "'Needs'", "field 'partner'"}},
        BadFile{"event calls an unknown method",
                R"({"objects":[{"id":"p","name":"P","components":[{"type":"Probe"}]},
                    {"name":"Btn","components":[{"type":"TapButton","onClick":[
                    {"target":"#p","call":"Probe.pokee"}]}]}]})",
                {"'Btn'", "onClick", "pokee", "poke"}},
        BadFile{"event argument of the wrong type",
                R"({"objects":[{"id":"p","name":"P","components":[{"type":"Probe"}]},
                    {"name":"Btn","components":[{"type":"TapButton","onClick":[
                    {"target":"#p","call":"Probe.poke","args":[1,"yes"]}]}]}]})",
                {"'Btn'", "onClick", "argument 2", "true or false"}},
        BadFile{"event with too few arguments",
                R"({"objects":[{"id":"p","name":"P","components":[{"type":"Probe"}]},
                    {"name":"Btn","components":[{"type":"TapButton","onClick":[
                    {"target":"#p","call":"Probe.poke","args":[1]}]}]}]})",
                {"'Btn'", "onClick", "2 values"}},
        BadFile{"event with a dangling target",
                R"({"objects":[{"name":"Btn","components":[{"type":"TapButton","onClick":[
                    {"target":"#gone","call":"setActive","args":[true]}]}]}]})",
                {"'Btn'", "onClick", "#gone"}},
        BadFile{
            "event target without the component",
            R"({"objects":[{"id":"q","name":"Q"},{"name":"Zone","components":[{"type":"TriggerZone",
                    "onEnter":[{"target":"#q","call":"Probe.poke","args":[1,true]}]}]}]})",
            {"'Zone'", "onEnter", "#q", "Probe"}},
        BadFile{
            "setActive without a bool",
            R"({"objects":[{"id":"q","name":"Q"},{"name":"Btn","components":[{"type":"TapButton",
                    "onClick":[{"target":"#q","call":"setActive","args":["on"]}]}]}]})",
            {"'Btn'", "onClick", "setActive"}}),
    caseName);

// The counterpart to the refusals of missing links: load is called outside any try block, so a
// SceneError here fails the test. It shows that required links are judged after the instance's
// values are applied, not on the prefab alone.
TEST(SceneFiles, RequiredLinksFilledByThePrefabInstanceAreAccepted) {
    // Component types have to be registered before load meets their names. The game's own classes
    // are not registered here, so the scene keeps to the test components.
    registerProbe();
    pf::SceneLoader loader(std::string(TRUCKGAME_FIXTURES) + "/core");
    pf::Scene scene("good");
    // The prefab leaves the links empty and the instance fills them; an optional link may stay
    // empty, and so may the links of a component the file leaves disabled.
    loader.load(scene, pf::Json::parse(R"({"objects":[
        {"id":"p","name":"Partner","components":[{"type":"Probe"}]},
        {"id":"n","prefab":"needy","components":[{"type":"Needy","partner":"#p","table":[2,1]}]},
        {"id":"off","name":"Off","components":[{"type":"Needy","enabled":false}]}]})"),
                "good.json");
    auto* needy = scene.findById("n")->getComponent<Needy>();
    ASSERT_NE(needy, nullptr);
    // The file gives "#p" without a component name; the type of the field decides that the link
    // leads to the Probe on that object.
    EXPECT_EQ(needy->partner.get(), scene.findById("p")->getComponent<Probe>());
    EXPECT_FALSE(needy->optional);
}

TEST(SceneFiles, SyntaxErrorNamesFileAndLine) {
    const auto dir = testsupport::tempDir();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // readJson opens the file. The fault is the comma after "A", which stands on the third line of
    // the text.
    std::ofstream(dir / "syntax.json") << "{\n  \"objects\": [\n    { \"name\": \"A\", }\n  ]\n}\n";
    try {
        pf::SceneLoader::readJson(dir / "syntax.json");
        // Reached only if readJson returns, which means that the broken text was accepted.
        FAIL() << "accepted";
    } catch (const pf::SceneError& err) {
        EXPECT_THAT(err.what(), HasSubstr("syntax.json"));
        EXPECT_THAT(err.what(), HasSubstr("line 3"));
    }
}

// Nesting tens of thousands deep overflowed the stack while the loader read the strings ahead,
// before any check of its own ran. Now the file is refused from its text, with where it goes too
// deep; brackets in strings and comments do not count.
TEST(SceneFiles, FilesNestedTooDeeplyAreRefusedWithWhereTheyGoTooDeep) {
    const auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Each object opens a brace and a bracket, so 10,000 objects give 20,002 levels with the outer
    // pair.
    const std::string objects = R"({"objects":[)" + repeat(R"({"name":"N","children":[)", 10000) +
                                repeat("]}", 10000) + "]}";
    const std::string inUnknownField =
        "{\n\"objects\": [],\n  \"notes\": " + repeat("[", 20000) + repeat("]", 20000) + "}";
    // The deep value sits in a field that expects a string, but the message must speak of nesting:
    // the text is checked before any field is.
    const std::string inPrefab =
        R"({"objects":[{"name":"Deep","components":[{"type":"Probe","label":)" +
        repeat("{\"a\":", 20000) + "1" + repeat("}", 20000) + "}]}]}";
    const struct {
        const char* what;
        std::string scene;
        std::string prefab;  // prefabs/deep.json, placed by the scene when given
        std::vector<std::string> mustName;
    } cases[] = {
        {"objects 10,000 deep", objects, "", {"deep.json: line 1, column ", "nested at most 256"}},
        {"a value 20,000 deep in an unknown field",
         inUnknownField,
         "",
         {"deep.json: line 3, column 267:", "nested at most 256"}},
        {"a value 20,000 deep in a placed prefab",
         R"({"objects":[{"id":"d","prefab":"deep"}]})",
         inPrefab,
         {"prefabs/deep.json: line 1", "nested at most 256"}},
    };
    registerProbe();
    for (const auto& c : cases) {
        const auto dir = testsupport::tempDir();
        // An ofstream does not create directories, so the prefabs folder must exist before the
        // prefab is written. The loader looks for prefabs there, below its root.
        std::filesystem::create_directories(dir / "prefabs");
        std::ofstream(dir / "deep.json") << c.scene;
        if (!c.prefab.empty()) std::ofstream(dir / "prefabs" / "deep.json") << c.prefab;
        pf::SceneLoader loader(dir);
        bool readAhead = false;  // as the game does before building, where the stack overflowed
        loader.beforeBuild = [&](const std::vector<std::string_view>&) { readAhead = true; };
        pf::Scene scene("deep");
        std::string message;
        try {
            // Loads by path, unlike the table test, which hands over a parsed document. This way
            // the text of the file is checked as well.
            loader.load(scene, dir / "deep.json");
        } catch (const pf::SceneError& err) {
            message = err.what();
        }
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.what << ": " << message;
        // These checks also catch a file that was accepted: the message is then empty and contains
        // none of the parts.
        for (const auto& part : c.mustName) EXPECT_THAT(message, HasSubstr(part)) << c.what;
        // A refusal must leave the scene untouched. In the prefab case the scene file itself is
        // fine, so the prefab has to be checked before the first object is created.
        EXPECT_TRUE(scene.objects().empty()) << c.what;
        std::filesystem::remove_all(dir);
    }

    // Brackets that are no nesting: in strings (escaped quotes included) and comments.
    const auto dir = testsupport::tempDir();
    // 600 opening brackets, well over the limit of 256, so counting them in even one of the three
    // places below would get the file refused.
    const std::string deep = repeat("[{", 300);
    std::ofstream(dir / "fine.json") << "// " << deep << "\n{ /* " << deep << " */ \"objects\": [\n"
                                     << R"(  {"name": "a\"\\)" << deep << R"(" } ] })";
    pf::SceneLoader loader(dir);
    pf::Scene scene("fine");
    loader.load(scene, dir / "fine.json");
    ASSERT_EQ(scene.objects().size(), 1u);
    // The name in the file begins with an escaped quote and an escaped backslash. A scan that took
    // that quote for the end of the string would count the brackets after it. The full name must
    // also come through unchanged.
    EXPECT_EQ(scene.objects()[0]->name, "a\"\\" + deep);
    std::filesystem::remove_all(dir);
}

// Runs the game itself rather than the loader, and checks what its caller sees: exit status 2 and
// a message on stderr that names the cause.
TEST(SceneFiles, TheBinaryRefusesBadStartsWithStatusTwo) {
    using testsupport::fixtures;
    using testsupport::runGame;
    auto broken = runGame({"--scenes", fixtures("core"), "--scene", "broken", "--frames", "1"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_THAT(broken.err, HasSubstr("NoSuchComponent"));

    // Bad arguments: the option named on stderr. runGame always passes --headless.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } badArgs[] = {
        {{"--frames", "many"}, "--frames"},
        {{"--screenshot", (testsupport::tempDir() / "shot.png").string()}, "--screenshot"},
    };
    for (const auto& bad : badArgs) {
        auto r = runGame(bad.args);
        EXPECT_EQ(r.status, 2) << bad.named;
        EXPECT_THAT(r.err, HasSubstr(bad.named));
    }

    // The scenes are good here and only the input script is wrong, so the refusal must come from
    // reading the script and name the unknown event type.
    auto badInput = runGame({"--scenes", fixtures("core"), "--frames", "1"},
                            {{"events", {{{"frame", 0}, {"type", "teleport"}}}}});
    EXPECT_EQ(badInput.status, 2);
    EXPECT_THAT(badInput.err, HasSubstr("teleport"));
    // A touch at x = 1e39 would be +inf as a float.
    auto offScreen =
        runGame({"--scenes", fixtures("core"), "--frames", "1"}, {{"events",
                                                                   {{{"frame", 0},
                                                                     {"type", "touch"},
                                                                     {"id", 0},
                                                                     {"phase", "ended"},
                                                                     {"x", 1e39},
                                                                     {"y", 10}}}}});
    EXPECT_EQ(offScreen.status, 2);
    EXPECT_THAT(offScreen.err, HasSubstr("'x'"));
    // Exactly one newline means one complete line: no second message and no missing line end.
    EXPECT_EQ(std::count(offScreen.err.begin(), offScreen.err.end(), '\n'), 1) << offScreen.err;

    // Broken files that need no test components, through the game binary itself.
    const auto dir = testsupport::tempDir();
    // The manifest names "a" as the opening scene, so the runs below need no --scene option and
    // read a.json.
    std::ofstream(dir / "manifest.json") << R"({"opening": "a", "scenes": ["a"]})";
    // The list includes a syntax error and 1e400, which does not fit even a double. The 1e39 of
    // the table above does fit one and fails only as a float, so the two numbers are refused at
    // different stages but must be reported alike.
    for (
        const char* text :
        {R"({"objects":[{"name":"Box","components":[{"type":"Nope"}]}]})",
         R"({"objects":[{"id":"x","prefab":"nothing"}]})",
         R"({"objects":[{"name":"Box","position":[1,2]}]})",
         R"({"objects":[{"name":"Box","colour":"red"}]})", R"({"objects":[{"name":"Box",]})",
         R"({"objects":[{"name":"Horn","components":[{"type":"AudioSource","clip":"../../../etc/passwd"}]}]})",
         R"({"objects":[{"name":"Box","position":[0,1e400,0]}]})"}) {
        // Opening the stream empties the file, so each text replaces the one before it. The
        // temporary closes it before the game starts.
        std::ofstream(dir / "a.json") << text;
        auto r = runGame({"--scenes", dir.string(), "--frames", "1"});
        EXPECT_EQ(r.status, 2) << text;
        EXPECT_THAT(r.err, HasSubstr("a.json")) << text;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }

    // The control case: a good scene from the same fixtures ends with status 0, so the refusals
    // above are not caused by the way the game is started.
    auto fine = runGame({"--scenes", fixtures("core"), "--scene", "empty", "--frames", "2"});
    EXPECT_EQ(fine.status, 0) << fine.err;
    EXPECT_EQ(fine.dump["scene"], "empty");
    EXPECT_EQ(fine.dump["frame"], 2);
}

TEST(Transforms, EulerRotatesAboutZThenXThenY) {
    // A point on +z turned by y = 90 lands on +x (clockwise seen from above).
    pf::Quat y90 = pf::eulerToQuat({0, 90, 0});
    EXPECT_TRUE(near(y90 * pf::Vec3(0, 0, 1), {1, 0, 0}));
    // z first, then x: (0, 0, 90) takes +x to +y; adding x = 90 then takes +y to +z.
    pf::Quat q = pf::eulerToQuat({90, 0, 90});
    EXPECT_TRUE(near(q * pf::Vec3(1, 0, 0), {0, 0, 1}));
    // Round trip in [0, 360).
    for (pf::Vec3 e : {pf::Vec3{10, 20, 30}, pf::Vec3{350, 200, 5}, pf::Vec3{0, 270, 0}}) {
        // The angles are not compared with the originals, because one rotation can be written as
        // several Euler triples. Instead both triples turn the same point, chosen off the axes so
        // that a wrong turn about any single axis moves it.
        pf::Vec3 back = pf::quatToEuler(pf::eulerToQuat(e));
        EXPECT_TRUE(near(pf::eulerToQuat(back) * pf::Vec3(1, 2, 3),
                         pf::eulerToQuat(e) * pf::Vec3(1, 2, 3), 1e-3f));
        // The range is half open: a turn of -10 degrees must be given as 350, and a full turn as
        // 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Transforms, ChildFollowsParentAndReparentingKeepsTheWorldPose) {
    pf::Scene s("t");
    pf::Object* parent = s.createObject("P");
    pf::Object* child = s.createObject("C", parent);
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    child->setLocalPosition({0, 0, 1});
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubled is (0, 0, 2), turned
    // by y = 90 it is (2, 0, 0), and moved by the parent it is (12, 0, 0).
    EXPECT_TRUE(near(child->position(), {12, 0, 0}));
    // The direction takes the parent's rotation but not its scale, so its length stays 1.
    EXPECT_TRUE(near(child->forward(), {1, 0, 0}));
    // With true as the second argument the world pose is kept and the local values must be
    // recomputed. Keeping the old local values would put the child at (0, 0, 1) with scale 1.
    child->setParent(nullptr, true);
    EXPECT_TRUE(near(child->position(), {12, 0, 0}));
    EXPECT_TRUE(near(child->worldScale(), {2, 2, 2}));
}

}  // namespace
