/*
 * Assembles the truck shop: a turntable carrying the trucks of the catalogue, and a canvas with
 * arrows, a figure card, the coin balance and the select, buy and video buttons. The
 * vehicleSelection on the canvas is the hub and is created first, because the showroom fills its
 * truck list, the spec sheet points to it and the buttons are bound to it. Prices, models and
 * names are each read from shippedTrucks() in catalogue order, so one index means the same truck
 * in all of them.
 */
#include "menus/CoinBalanceLabel.h"
#include "menus/RotateYObject.h"
#include "menus/TruckFigures.h"
#include "menus/TruckSpecSheet.h"
#include "menus/vehicleSelection.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshShape.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneMeshes.h"
#include "scenes/SceneShapes.h"
#include "scenes/ShippedTrucks.h"
#include "scenes/ShopLineup.h"
#include "scenes/UiBuilders.h"

#include <string>

namespace mh {
namespace {

// The shop's trucks, in the order every gameplay scene holds them, with their prices and paint
// from data/trucks.json. The first is owned from the start and the second comes with the video
// button, so only the later ones are ever sold.
GameObject& showTruck(GameObject& parent, const std::string& name, int index,
                      const TruckSettings& t, Color paint) {
    // Each truck gets the same local place, so they overlap and only one can sensibly be on show
    // at a time.
    GameObject& truck = parent.addChild(name);
    truck.transform().setLocalPosition({0.0f, 0.3f, 0.0f}); // on the turntable
    truckModel(truck, index, paint, t);
    return truck;
}

// Fills shop.Allbus with one entry per catalogue truck. The trucks are children of the stand, so
// they turn with it and need no rotation of their own.
void buildShowroom(Scene& scene, vehicleSelection& shop) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.addComponent<Camera>().background = {0.2f, 0.18f, 0.16f, 1.0f};
    // Looking past the truck to the left, from far enough that the turntable stays above the
    // select button and clear of the figure card on the right.
    glm::vec3 eye{3.5f, 4.2f, -13.0f};
    // lookRotation takes a direction, not a point, hence target minus eye: (-1.3, -4.0, 13.0),
    // forward and down onto the stand.
    cam.transform().setPositionAndRotation(eye, lookRotation(glm::vec3(2.2f, 0.2f, 0.0f) - eye));

    GameObject& stand = scene.createObject("Showroom");
    stand.addComponent<RotateYObject>().speed = 0.4f;
    shape(stand, MeshShape::Kind::Cylinder, {7.5f, 0.3f, 7.5f}, {0.45f, 0.42f, 0.4f, 1.0f},
          {0, 0.15f, 0});
    const TruckCatalog& trucks = shippedTrucks();
    // The index is zero-based for the model, the settings and the paint, but the object names
    // start at one: index 0 is "Bus1".
    for (int i = 0; i < trucks.count(); ++i)
        shop.Allbus.emplace_back(
            &showTruck(stand, "Bus" + std::to_string(i + 1), i, trucks.at(i), truckPaint(i)));
}

} // namespace

void buildTruckSelectionScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "TruckCanvas");
    auto& shop = canvas.addComponent<vehicleSelection>();
    // Kept parallel to Allbus: carsPrice[i] belongs to the truck at Allbus[i], so neither loop may
    // skip or reorder a truck.
    for (const TruckSettings& t : shippedTrucks().trucks)
        shop.carsPrice.push_back(t.price);
    buildShowroom(scene, shop);

    GameObject& header = uib::panel(canvas, "Header", {0, 440}, {900, 120}, uib::tone::panel);
    uib::title(header, "Text", "SELECT TRUCK", {0, 0}, {860, 100}, 80, uib::tone::accent);

    GameObject& cash =
        uib::onSide(uib::panel(canvas, "Cash", {-740, 440}, {380, 100}, uib::tone::panel));
    uib::image(cash, "CoinIcon", "coin", {-135, 0}, {76, 76});
    shop.TotalCash = uib::text(cash, "TotalCash", "0", {40, 0}, {260, 80}, 52, uib::tone::gold)
                         .getComponent<Text>();
    // The shop and the CoinBalanceLabel hold the same Text, so both can write to it.
    cash.addComponent<CoinBalanceLabel>().label = shop.TotalCash;

    // The card of the truck on show, right of it.
    GameObject& card = uib::panel(canvas, "SpecSheet", {480, 60}, {500, 520}, uib::tone::panel);
    auto& sheet = card.addComponent<TruckSpecSheet>();
    sheet.shop = &shop;
    sheet.Name = uib::title(card, "Name", "", {0, 200}, {460, 90}, 72, uib::tone::accent)
                     .getComponent<Text>();
    sheet.Price =
        uib::text(card, "Price", "", {0, 130}, {460, 56}, 40, uib::tone::gold).getComponent<Text>();
    // One caption per bar, in the order of sheet.Bars. The loop below indexes this list up to
    // TruckFigures::kCount, so a larger count needs more captions here.
    const char* figureNames[] = {"SPEED", "ACCELERATION", "GRIP", "MUD"};
    for (int f = 0; f < TruckFigures::kCount; ++f) {
        // Rows 85 units apart: y is 50, -35, -120 and -205 for the four figures. The last track
        // reaches down to -205 - 18 - 12 = -235, still inside the card's lower edge at -260.
        const float y = 50.0f - 85.0f * static_cast<float>(f);
        uib::text(card, std::string("Label") + figureNames[f], figureNames[f], {0, y + 20},
                  {440, 40}, 30, uib::tone::muted)
            .getComponent<Text>()
            ->alignment = TextAlignment::MiddleLeft;
        // fullPanel returns the "Back" rectangle, not the box around it, so track is the back and
        // the box is its parent.
        GameObject& track = uib::fullPanel(
            uib::box(card, std::string("Track") + figureNames[f], {0, y - 18}, {440, 24}), "Back",
            uib::tone::dim);
        // Added to the box through track.parent(), which makes the bar a sibling of the back with
        // the same full extent.
        GameObject& fill = uib::fullPanel(*track.parent(), "Bar", uib::tone::bar);
        sheet.Bars[static_cast<std::size_t>(f)] = fill.getComponent<Image>();
    }
    for (const TruckSettings& t : shippedTrucks().trucks)
        sheet.names.push_back(t.name);
    sheet.figures = TruckFigures::of(shippedTrucks().trucks);

    // The empty caption keeps the button from making a "Text" child, leaving the arrow picture
    // alone on it.
    GameObject& prev = uib::onSide(uib::colorButton(canvas, "PrevClick", "", {-820, 40}, {150, 220},
                                                    uib::tone::accent, &shop, "PrevClick"));
    uib::image(prev, "Icon", "arrow_left", {0, 0}, {96, 96});
    GameObject& next = uib::onSide(uib::colorButton(canvas, "NextClick", "", {820, 40}, {150, 220},
                                                    uib::tone::accent, &shop, "NextClick"));
    uib::image(next, "Icon", "arrow_right", {0, 0}, {96, 96});

    // Runs once Allbus and carsPrice are filled, so the shop it receives already has its trucks
    // and prices.
    shopLineup(canvas, shop);

    GameObject& lockLabel =
        uib::panel(canvas, "Locktexttbtn", {0, -260}, {420, 90}, uib::tone::locked);
    uib::image(lockLabel, "Lock", "lock", {-150, 0}, {70, 70});
    uib::text(lockLabel, "Text", "LOCKED", {40, 0}, {300, 80}, 52, uib::tone::gold);
    shop.Locktexttbtn = &lockLabel;

    // SELECT, the buy button and the video button share this place and size, so showing more than
    // one at once would stack them.
    GameObject& select = uib::colorButton(canvas, "SelBtn", "SELECT", {0, -400}, {440, 140},
                                          uib::tone::go, &shop, "Play");
    // Works because a non-empty caption gives the button a child named "Text"; with an empty
    // caption there would be no such child to enlarge.
    select.findChild("Text")->getComponent<Text>()->fontSize = 64;
    shop.SelBtn = &select;

    GameObject& buy = uib::colorButton(canvas, "CostBtn", "", {0, -400}, {440, 140},
                                       uib::tone::accent, &shop, "BuyBtnFun");
    // Two texts stand in for a caption: "BUY" spans x -210 to -30 and the price -30 to 210, so
    // they meet without overlapping.
    uib::text(buy, "Buy", "BUY", {-120, 0}, {180, 120}, 60);
    shop.priceText = uib::text(buy, "priceText", "0", {90, 0}, {240, 120}, 60, uib::tone::gold)
                         .getComponent<Text>();
    shop.CostBtn = &buy;

    // Says what the video gives: this truck, for nothing.
    shop.videobtn = &uib::colorButton(canvas, "videobtn", "WATCH VIDEO\nGET IT FREE", {0, -400},
                                      {440, 140}, uib::tone::info, &shop, "watchvideobtn");

    // Held to the sides only: a wider window moves this row outwards, but on a taller one it keeps
    // its distance from the centre, level with the centred buttons.
    uib::onSide(uib::colorButton(canvas, "Back", "BACK", {-780, -440}, {280, 110}, uib::tone::back,
                                 &shop, "Back"));
    uib::onSide(uib::colorButton(canvas, "More", "MORE GAMES", {480, -440}, {320, 110},
                                 uib::tone::mud, &shop, "More"));
    uib::onSide(uib::colorButton(canvas, "Rateusbtn", "RATE US", {800, -440}, {260, 110},
                                 uib::tone::info, &shop, "Rateusbtn"));

    // Under the figure card, beside the buy button that was pressed: over nothing the player
    // still needs to read.
    GameObject& broke = uib::panel(canvas, "Nocoins", {480, -285}, {500, 110}, uib::tone::back);
    // The panel starts at x 480 - 250 = 230, just right of the buy button's edge at 220, and its
    // top at -230 lies below the figure card's bottom at -200.
    uib::text(broke, "Text", "NOT ENOUGH COINS", {0, 0}, {470, 90}, 40);
    // Starts hidden; the shop gets the pointer and can show it later.
    broke.setActive(false);
    shop.Nocoins = &broke;
}

} // namespace mh
