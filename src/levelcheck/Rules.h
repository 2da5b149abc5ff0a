#pragma once

#include "platform/vehicle/TruckSettings.h"

#include <string>
#include <vector>

namespace mh::levelcheck {

/// What a level must meet. careerRules() holds the shipped levels to the career's tables; a level
/// editor starts from editorRules() for a player's levels. Every figure is a plain field, so a
/// caller may loosen or tighten one rule and leave the others.
struct Rules {
    // Where a goal or a start point may stand.

    /// The steepest ground around a point, as rise over run (0.36: 20 degrees). The slowest
    /// truck climbs 27.5 degrees of dirt from rest, the others up to 37.5 (the shop's figures);
    /// a goal or a start keeps room to spare for grass and mud, and for starting on it.
    float maxGrade = 0.36f;
    /// The ground is sampled on rings this far out from the point, and half as far.
    float gradeRadius = 5.0f;
    /// The deepest water a goal or start point may stand in: up to the hubs of the smallest
    /// wheels. The testground's wading shelf, 0.4 m under water, is what every truck is seen to
    /// cross; its 3 m middle none.
    float wadingDepth = 0.5f;
    /// Metres kept clear between a goal's middle, where the autopilot aims, and any solid prop:
    /// half the widest truck.
    float goalClearance = 1.4f;
    /// Metres kept clear around a start point: half the longest truck, so it starts in no prop.
    float startClearance = 2.8f;
    /// The heights above the ground that every truck's body fills when it stands there (the
    /// highest underside to the lowest roof); a goal's volume must reach into it, by `reachMargin`.
    float bodyBottom = 0.75f;
    float bodyTop = 1.25f;
    float reachMargin = 0.25f;
    /// How far a truck whose middle stands in a goal reaches beyond it: half the longest truck.
    float truckReach = 2.8f;
    /// The highest a start point may stand over the ground (the truck drops from there).
    float maxStartRaise = 1.0f;
    /// The least distance between two trucks' start points in one race: the longest truck.
    float startSpacing = 5.6f;

    // What the level files hold.

    /// Career levels agree with the career's tables: the start point of NewGameManager::rowFor,
    /// the count of LevelTargetmanager::targetsFor in each chain and in the help text.
    bool careerTables = true;
    /// How many of each the scenes take.
    int careerLevels = 25;
    /// The career levels the level selection offers (the others are played by no menu).
    int selectableLevels = 15;
    int careerStartPoints = 13;
    int mainLevels = 15;
    int raceTracks = 9;
    int raceOpponents = 3;
    int freeStartPoints = 9;

    // The drive.

    /// Empty: the level's time is the career's, TimeManager::limitFor. Otherwise the seconds
    /// the level file gives under this key (a player's level brings its own).
    std::string limitField;
    /// The truck that must drive each level to its last goal within the level's time.
    int truck = 0;
    /// The time band, asked for by the drive test and --time-band (the main level keeps none):
    /// `truck` finishes a career level within
    /// bandFrom..bandTo of its time, a race within raceBandFrom..raceBandTo seconds, and
    /// `fasterTruck` (-1: none) finishes faster than `truck`.
    bool timeBand = false;
    float bandFrom = 0.35f;
    float bandTo = 0.85f;
    float raceBandFrom = 40.0f;
    float raceBandTo = 55.0f;
    int fasterTruck = 4;
    /// The truck whose drive is a race's good line, held to the race's band (no faster truck:
    /// a race's pace is the opponents' business).
    int raceTruck = 2;

    /// Sets the truck figures (clearances, reach, the body band) from these trucks.
    void fitTrucks(const std::vector<TruckSettings>& trucks);
};

/// The career's rules, with the figures of the shipped trucks (data/trucks.json).
Rules careerRules();
/// A player's level: no career tables to agree with; truck 0 finishes within the seconds the
/// level gives under "timeLimit".
Rules editorRules();

} // namespace mh::levelcheck
