/*
 * Drives three menu components through frames and handler calls and checks what they leave in
 * preferences, tweens, labels, adverts and opened links. The fixture registers a small scene for
 * each component, with its fields bound to child objects of the same name, so a test finds an
 * object by the name of its field. Preferences that matter at start-up are set before a scene is
 * opened, and results are read after one frame. A handler that leaves the menu ends in the Loading
 * scene, with the destination kept in Loading::levelName.
 */
#include "FrontEndFixture.h"
#include "menus/Menuanim.h"
#include "menus/Menubtn.h"
#include "menus/Newmenuanim.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"
#include "state/RewardFold.h"

namespace mh::test {
namespace {

// The three main-menu variants on a small scene each: every field an object of its name.
class MainMenuTest : public FrontEndFixture {
protected:
    // The Menu type picks the bindField overload, so a further variant needs its own overload as
    // well as the public RewaedUi and TotalSCore fields used here.
    template <class Menu>
    static void addMenuScene(SceneRegistry& registry, const std::string& name,
                             std::vector<const char*> fields) {
        // The names are captured by value because the parameter is gone by the time a test opens
        // the scene and the builder runs.
        registry.add(name, [fields](Scene& s) {
            GameObject& root = s.createObject("Menu");
            auto& menu = root.addComponent<Menu>();
            for (const char* field : fields) {
                GameObject& go = root.addChild(field);
                // Both coordinates are non-zero and differ, so the animation test can tell a kept
                // coordinate from one that was reset to zero or swapped.
                go.transform().setLocalPosition({5.0f, 7.0f, 0.0f});
                bindField(menu, field, go);
            }
            // The panel starts hidden, so finding it shown after a handler proves that the handler
            // opened it.
            GameObject& panel = root.addChild("RewaedUi");
            panel.setActive(false);
            menu.RewaedUi = &panel;
            menu.TotalSCore = &root.addChild("TotalSCore").addComponent<Text>();
        });
    }
    // Slots and names are parallel arrays: "rateus" is names[3] and so fills slots[3], m.rateus. A
    // new field needs an entry at the same place in both and a higher loop bound. A name that
    // matches nothing leaves its field unbound without any message.
    static void bindField(Newmenuanim& m, const std::string& f, GameObject& go) {
        Ref<GameObject>* slots[] = {&m.Tittle, &m.Moregames, &m.sound, &m.rateus,
                                    &m.play,   &m.coins,     &m.reward};
        const char* names[] = {"Tittle", "Moregames", "sound", "rateus", "play", "coins", "reward"};
        for (int i = 0; i < 7; ++i)
            if (f == names[i]) *slots[i] = &go;
    }
    // As for Newmenuanim, with Freecoins as the eighth pair.
    static void bindField(Menuanim& m, const std::string& f, GameObject& go) {
        Ref<GameObject>* slots[] = {&m.Tittle, &m.Moregames, &m.sound,  &m.rateus,
                                    &m.play,   &m.coins,     &m.reward, &m.Freecoins};
        const char* names[] = {"Tittle", "Moregames", "sound",  "rateus",
                               "play",   "coins",     "reward", "Freecoins"};
        for (int i = 0; i < 8; ++i)
            if (f == names[i]) *slots[i] = &go;
    }
    // Here the fields are called title and more, not Tittle and Moregames, so the lists in the
    // constructor must use these spellings.
    static void bindField(Menubtn& m, const std::string& f, GameObject& go) {
        Ref<GameObject>* slots[] = {&m.title, &m.play, &m.more, &m.coins, &m.reward};
        const char* names[] = {"title", "play", "more", "coins", "reward"};
        for (int i = 0; i < 5; ++i)
            if (f == names[i]) *slots[i] = &go;
    }

    // The base constructor has already filled the registry with the game's scenes; these three are
    // added under names of their own. Each list must agree with the names in the matching
    // bindField.
    MainMenuTest() {
        addMenuScene<Newmenuanim>(
            registry, "NewMenu",
            {"Tittle", "Moregames", "sound", "rateus", "play", "coins", "reward"});
        addMenuScene<Menuanim>(
            registry, "OldMenu",
            {"Tittle", "Moregames", "sound", "rateus", "play", "coins", "reward", "Freecoins"});
        addMenuScene<Menubtn>(registry, "ButtonMenu", {"title", "play", "more", "coins", "reward"});
    }
    // Dereferences without a check, so the open scene must hold an object "Menu" with exactly this
    // component type.
    template <class Menu> Menu& menu() { return *component<Menu>("Menu"); }
    // Looks the handler up by name, as a button does not need to exist here. Applying the pending
    // changes lets a scene change requested by the handler take effect before the caller checks
    // scene(). A failed assertion returns from this helper only; the test goes on.
    void call(Behaviour& b, const char* handler) {
        ASSERT_TRUE(b.handlers().call(b, handler)) << handler;
        engine->applyPendingChanges(); // as when the handler's frame ends
    }
    std::string balanceLabel() const { return component<Text>("TotalSCore")->text; }
};

// The comparison with "On" is case-sensitive: "on" mutes just as "Off" does. An absent value is
// the one case in which the menu writes to the store.
TEST_F(MainMenuTest, TheSoundSetUpStoresOnWhenAbsentAndHonoursOnlyExactlyOn) {
    struct Case {
        const char* stored; // nullptr: absent
        float volume;
    };
    for (const char* scene : {"NewMenu", "ButtonMenu"})
        for (Case c : {Case{nullptr, 1.0f}, Case{"On", 1.0f}, Case{"Off", 0.0f}, Case{"on", 0.0f},
                       Case{"", 0.0f}}) {
            SCOPED_TRACE(std::string(scene) + " with " + (c.stored ? c.stored : "(absent)"));
            // The cases share one store, so without this the "On" written in the absent case would
            // still be there for later ones.
            store.deleteAll();
            // Half volume is no expected result, so a menu that never sets the volume fails
            // whichever case is running.
            AudioListener::setVolume(0.5f);
            if (c.stored) Prefs::setString(prefkeys::Sound, c.stored);
            open(scene);
            frames(1);
            EXPECT_EQ(AudioListener::volume(), c.volume);
            EXPECT_EQ(Prefs::getString(prefkeys::Sound), c.stored ? c.stored : "On");
        }
}

// Starting from isFirstTime 1, the first press shows nothing and stores 2; with 2 stored, the
// later presses each show an advert. An advert is loaded throughout, so a count of 0 means that
// none was asked for.
TEST_F(MainMenuTest, PlayAsksForNoAdvertOnTheVeryFirstPressOnly) {
    ads.setLoaded(true);
    Prefs::setInt(prefkeys::isFirstTime, 1);
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        // The previous press left for Loading, so the menu has to be opened again.
        open("NewMenu");
        frames(1);
        call(menu<Newmenuanim>(), "Playbtn");
        // The count runs on over the loop: 0 after the first press, 1 after the second, 2 after
        // the third.
        EXPECT_EQ(ads.shownCount(), press - 1);
        EXPECT_EQ(Prefs::getInt(prefkeys::isFirstTime), 2);
        EXPECT_EQ(scene(), "Loading");
        EXPECT_EQ(Loading::levelName, "ThemeSelection");
    }
}

TEST_F(MainMenuTest, EntranceAnimationsFollowTheTables) {
    using P = TweenRunner::Property;
    // One expected tween: the object it runs on, the start value, and its delay and easing. The
    // duration is 1 second in every row and is checked directly.
    struct Row {
        const char* object;
        P property;
        char axis; // 's' scale x and y, 'x' or 'y' a move
        float from;
        float delay;
        Ease ease;
    };
    const std::vector<Row> scaled{{"Tittle", P::Scale, 's', 0.0f, 0.25f, Ease::Spring},
                                  {"Moregames", P::Scale, 's', 0.0f, 0.25f, Ease::Spring},
                                  {"sound", P::Scale, 's', 0.0f, 0.5f, Ease::Spring},
                                  {"rateus", P::Scale, 's', 0.0f, 0.75f, Ease::Spring},
                                  {"play", P::Scale, 's', 0.0f, 1.0f, Ease::Spring},
                                  {"coins", P::Scale, 's', 0.0f, 0.75f, Ease::Spring},
                                  {"reward", P::Scale, 's', 0.0f, 0.55f, Ease::InOutBounce}};
    // The old menu shares all seven rows and adds one for Freecoins.
    std::vector<Row> old = scaled;
    old.push_back({"Freecoins", P::Scale, 's', 0.0f, 0.5f, Ease::InOutBounce});
    // In this variant four objects slide in along one axis, reward from the opposite side to play
    // and more; coins alone grows.
    const std::vector<Row> sliding{{"title", P::Position, 'y', 1500.0f, 0.75f, Ease::Spring},
                                   {"play", P::Position, 'x', 5500.0f, 0.65f, Ease::Spring},
                                   {"more", P::Position, 'x', 5500.0f, 0.95f, Ease::Spring},
                                   {"coins", P::Scale, 's', 0.0f, 0.75f, Ease::Spring},
                                   {"reward", P::Position, 'x', -5500.0f, 0.55f, Ease::Spring}};
    for (auto [scene, rows] : {std::pair{"NewMenu", scaled}, std::pair{"OldMenu", old},
                               std::pair{"ButtonMenu", sliding}}) {
        open(scene);
        // After one frame the shortest delay, 0.25 s, is still running, so objects stand at their
        // start values while the tracks can already be read.
        frames(1);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(scene) + " " + r.object);
            const TweenRunner::Track* t = track(r.object, r.property);
            ASSERT_TRUE(t);
            EXPECT_FLOAT_EQ(t->delay, r.delay);
            EXPECT_FLOAT_EQ(t->time, 1.0f);
            EXPECT_EQ(t->ease, r.ease);
            const Transform& tf = object(r.object)->transform();
            if (r.axis == 's') {
                // Growing starts from zero in x and y only; z stays at 1.
                EXPECT_EQ(tf.localScale(), glm::vec3(0.0f, 0.0f, 1.0f));
            } else {
                EXPECT_TRUE(t->local);
                EXPECT_FLOAT_EQ(r.axis == 'x' ? tf.localPosition().x : tf.localPosition().y,
                                r.from);
                EXPECT_FLOAT_EQ(r.axis == 'x' ? tf.localPosition().y : tf.localPosition().x,
                                r.axis == 'x' ? 7.0f : 5.0f)
                    << "the other coordinate keeps its value";
            }
        }
        // The latest tween is play with a delay of 1.0 s and a duration of 1.0 s, so it ends at
        // 2.0 s and 2.1 s is past them all.
        simulate(2.1);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(scene) + " " + r.object + " at the end");
            // Both are checked for every row: a grown object must not have moved, and a slid one
            // must return to the position the scene gave it.
            EXPECT_EQ(object(r.object)->transform().localScale(), glm::vec3(1.0f));
            EXPECT_EQ(object(r.object)->transform().localPosition(), glm::vec3(5.0f, 7.0f, 0.0f));
        }
    }
}

// TotalMycoins is the spendable balance and MY_REWARD_KEY the running total of claims. If a menu
// added the claims on opening, the first scene would already turn 1200 into 1700.
TEST_F(MainMenuTest, ClaimedRewardsCountOnceAndAMenuNeverRewritesTheBalance) {
    Prefs::setInt(prefkeys::TotalMycoins, 1200); // earned in levels
    Prefs::setInt(prefkeys::MY_REWARD_KEY, 500); // claimed before
    // NewMenu comes last again because the checks after the loop need its component to be the live
    // one.
    for (const char* scene : {"NewMenu", "OldMenu", "ButtonMenu", "NewMenu"}) {
        SCOPED_TRACE(scene);
        open(scene);
        frames(1);
        EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 1200);
        EXPECT_EQ(balanceLabel(), "1200");
    }
    EXPECT_EQ(menu<Newmenuanim>().RewardCoins, 500);
    EXPECT_EQ(menu<Newmenuanim>().TotalCoins, 0);
    EXPECT_EQ(Newmenuanim::instance.get(), &menu<Newmenuanim>());

    // A claim raises both values at once: 1200 + 250 = 1450 and 500 + 250 = 750.
    creditClaimedReward(250);
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 1450);
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 750);
    EXPECT_EQ(balanceLabel(), "1200") << "shown as read on start";
    // This menu rereads the balance when LoadCoins is called, so the label stays at 1200 until
    // then.
    call(menu<Newmenuanim>(), "LoadCoins");
    EXPECT_EQ(balanceLabel(), "1450");
    open("NewMenu");
    frames(1);
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 1450)
        << "the claim is spent once, not folded in again";

    // The refusal must leave the balance at 1450; the final 1460 below depends on it.
    creditClaimedReward(-5);
    EXPECT_TRUE(
        log.contains("A claimed reward of -5 coins is not credited: amounts cannot be negative."));
    // The claim total stops at the largest int instead of overflowing, while the balance still
    // gets the full 10: 1450 + 10 = 1460.
    Prefs::setInt(prefkeys::MY_REWARD_KEY, std::numeric_limits<int>::max() - 1);
    creditClaimedReward(10);
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 1460);
}

// Unlike Newmenuanim, this variant needs no LoadCoins call: a balance written after the start
// reaches the label in the next frame.
TEST_F(MainMenuTest, TheButtonMenuFollowsTheBalanceEveryFrame) {
    open("ButtonMenu");
    frames(1);
    Prefs::setInt(prefkeys::TotalMycoins, 77);
    frames(1);
    EXPECT_EQ(balanceLabel(), "77");
    EXPECT_EQ(Menubtn::instance.get(), &menu<Menubtn>());
}

TEST_F(MainMenuTest, TheOtherButtons) {
    // What one handler is expected to do; the null members also assert that nothing of that kind
    // happens, except for line, which is then left unchecked.
    struct Case {
        const char* scene;
        const char* handler;
        const char* line;   // nullptr: none
        const char* target; // through the loader; nullptr: stays
        const char* link;   // opened; nullptr: none
        bool showsRewards;
    };
    for (Case c : {Case{"NewMenu", "Rateusbtn", "rateus...", nullptr, "rate", false},
                   Case{"NewMenu", "Reward", nullptr, nullptr, nullptr, true},
                   Case{"NewMenu", "Freecoinsbtn", "Freecoinsbtn...", nullptr, nullptr, false},
                   Case{"NewMenu", "Morebtn", "More....", nullptr, "more", false},
                   Case{"OldMenu", "Playbtn", nullptr, "LevelSelection", nullptr, false},
                   Case{"OldMenu", "Settingstn", nullptr, "Settings", nullptr, false},
                   Case{"OldMenu", "Morebtn", "More...", nullptr, nullptr, false},
                   Case{"OldMenu", "Rateus", "Rateus...", nullptr, nullptr, false},
                   Case{"OldMenu", "Reward", nullptr, nullptr, nullptr, true},
                   Case{"OldMenu", "Freecoinsbtn", "Freecoinsbtn...", nullptr, nullptr, false},
                   Case{"ButtonMenu", "More", "MOre.....", nullptr, nullptr, false},
                   Case{"ButtonMenu", "Reward", nullptr, nullptr, nullptr, true},
                   Case{"ButtonMenu", "LoadRewards", nullptr, nullptr, nullptr, false}}) {
        SCOPED_TRACE(std::string(c.scene) + "." + c.handler);
        // Links and log lines are cleared for each case, but the advert count cannot be, so it is
        // compared with its value before the call.
        opened.clear();
        log.clear();
        ads.setLoaded(true);
        const int adsBefore = ads.shownCount();
        open(c.scene);
        frames(1);
        Behaviour* b = nullptr;
        // The component type differs from scene to scene, so it is found through its base class.
        // TweenRunner is passed over because it is a Behaviour too and would otherwise be taken
        // for the menu.
        for (auto& comp : object("Menu")->components())
            if (auto* beh = dynamic_cast<Behaviour*>(comp.get());
                beh && beh->className() != "TweenRunner")
                b = beh;
        ASSERT_TRUE(b);
        call(*b, c.handler);
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
        EXPECT_EQ(scene(), c.target ? "Loading" : c.scene);
        // After a move to Loading the menu's panel is out of reach, so it is checked only when the
        // scene stays.
        if (c.target) {
            EXPECT_EQ(Loading::levelName, c.target);
        } else {
            EXPECT_EQ(shown("RewaedUi"), c.showsRewards);
        }
        std::vector<std::string> links;
        if (c.link)
            links.push_back(std::string(c.link) == "rate" ? Links::settings().rateUrl
                                                          : Links::settings().moreGamesUrl);
        // Comparing whole lists also catches a link opened by a handler that should open none.
        EXPECT_EQ(opened, links);
        // An advert was loaded before the call, so an unchanged count means that the handler did
        // not show it.
        EXPECT_EQ(ads.shownCount(), adsBefore);
    }
}

} // namespace
} // namespace mh::test
