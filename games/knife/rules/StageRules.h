// The stage table: which target a stage gets, where the bosses fall, what follows a cleared stage, and
// how the stage label and its progress icons read.
#pragma once

#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"

namespace twelve::knife {

// Every fifth stage is a boss, stage 50 included.
constexpr int kBossEvery = 5;
// Stages up to this one take their own template (index stage - 1); later ones draw one.
constexpr int kLastDirectStage = 49;
// The first template later stages may draw; the last template is never drawn there.
constexpr int kFirstDrawnTemplate = 11;

bool IsBossStage(int stage);

// The template index of an ordinary stage among `templateCount` templates; -1 for a boss stage or
// without templates. Indices always fall inside the list, whatever its length.
int StageTemplateIndex(int stage, int templateCount, common::RandomSource& random);
// One of `bossCount` bosses, drawn uniformly; -1 without bosses.
int DrawBossIndex(int bossCount, common::RandomSource& random);

// What the game does after `cleared` has been cleared.
enum class AfterClear {
  NextStage,   // the next ordinary stage, after a short pause
  BossAhead,   // the start banner, then the boss
  BossBeaten,  // the end banner, then the next stage
};
AfterClear WhatFollows(int cleared);

// Ordinary targets are plain wood on stages 1-4, 11-14, ... and blue wood on 6-9, 16-19, ...
bool UsesBlueWood(int stage);

// "STAGE 7" on an ordinary stage; on a boss stage the boss's label ("Boss : Oak King"), which may still
// be the previous boss's while the start banner shows.
std::string StageLabel(int stage, const std::string& currentBossName);
std::string BossLabel(const std::string& bossName);

// The stage progress icons: on an ordinary stage every icon shows, the first (stage mod count) lit;
// on a boss stage only the last shows, lit.
enum class IconLook { Hidden, Lit, Plain };
std::vector<IconLook> StageIcons(int stage, int iconCount);

}  // namespace twelve::knife
