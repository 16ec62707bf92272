/*
 * Turns a stage number into the choices that depend on it: the target or boss to use, the wood,
 * the label, the icons and what follows. IsBossStage is the one test that parts boss stages from
 * ordinary ones, and the others build on it where they differ. Nothing is stored here; the random
 * draws come from the caller's source.
 */
#include "games/knife/rules/StageRules.h"

#include <algorithm>

namespace twelve::knife {

bool IsBossStage(int stage) { return stage > 0 && stage % kBossEvery == 0; }

int StageTemplateIndex(int stage, int templateCount, common::RandomSource& random) {
  if (templateCount <= 0 || IsBossStage(stage)) return -1;
  int last = templateCount - 1;
  // Stage 7 takes index 6; with 20 templates, stages 20 to 49 share index 19.
  if (stage <= kLastDirectStage) return std::clamp(stage - 1, 0, last);
  // A short list cannot offer the drawn range: its last usable template stands in.
  if (last - 1 < kFirstDrawnTemplate) return std::max(0, std::min(kFirstDrawnTemplate, last - 1));
  // The upper bound is exclusive: 20 templates give 11 to 18.
  return common::DrawInRange(&random, kFirstDrawnTemplate, last);
}

int DrawBossIndex(int bossCount, common::RandomSource& random) {
  return bossCount <= 0 ? -1 : common::DrawInRange(&random, 0, bossCount);
}

AfterClear WhatFollows(int cleared) {
  if (IsBossStage(cleared)) return AfterClear::BossBeaten;
  if (IsBossStage(cleared + 1)) return AfterClear::BossAhead;
  return AfterClear::NextStage;
}

bool UsesBlueWood(int stage) { return ((stage % 10) + 10) % 10 >= 5; }

std::string BossLabel(const std::string& bossName) { return "Boss : " + bossName; }

std::string StageLabel(int stage, const std::string& currentBossName) {
  return IsBossStage(stage) ? currentBossName : "STAGE " + std::to_string(stage);
}

std::vector<IconLook> StageIcons(int stage, int iconCount) {
  std::vector<IconLook> looks(static_cast<size_t>(std::max(0, iconCount)), IconLook::Plain);
  // Without icons, back() and the modulo by iconCount below would be undefined.
  if (looks.empty()) return looks;
  if (IsBossStage(stage)) {
    std::fill(looks.begin(), looks.end(), IconLook::Hidden);
    looks.back() = IconLook::Lit;
    return looks;
  }
  // Stage 7 with 5 icons lights 2; adding the count keeps a negative stage from giving a negative
  // number.
  int lit = ((stage % iconCount) + iconCount) % iconCount;
  for (int i = 0; i < lit; ++i) looks[static_cast<size_t>(i)] = IconLook::Lit;
  return looks;
}

}  // namespace twelve::knife
