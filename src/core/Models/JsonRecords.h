#pragma once

// The JSON form of every record: toJson(record) and fromJson<Record>(value), the latter
// throwing JsonDecodingError with the path of the first member it cannot read.

#include "Models/JsonAppSettingsModel.h"
#include "Models/JsonCodec.h"
#include "Models/JsonDartHit.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonGameEventRecord.h"
#include "Models/JsonGameRules.h"
#include "Models/JsonMatchParticipantState.h"
#include "Models/JsonMatchPerformancePoint.h"
#include "Models/JsonMatchStateSnapshot.h"
#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"
#include "Models/JsonPlayerComputedStatistics.h"
#include "Models/JsonPlayerGroupPreset.h"
#include "Models/JsonPlayerProfile.h"
#include "Models/JsonQuickScoreEntryRecord.h"
#include "Models/JsonText.h"
#include "Models/JsonTournamentMatchRecord.h"
#include "Models/JsonTournamentRecord.h"
#include "Models/JsonTournamentStanding.h"
#include "Models/JsonTurnRecord.h"
