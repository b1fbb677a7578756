/*
 * Declares the numbered kinds that the configuration code shares. Each X-macro list is written
 * once and handed to LUMORA_DECLARE_ENUM, which makes from it an enum class over int32, an
 * EnumName lookup and a ToString. Because the lookup is a switch over the numbers, two entries of
 * one list with the same number do not compile. Numbers mean something only within their own
 * enumeration: 1 is KeySuperRare as a SeasonRewardType but Diamond as a TaskRewardType. Other code
 * relies on some runs being contiguous, such as ScreeningRoom1 to ScreeningRoom8 and the data
 * kinds from Tip to Capacity.
 */
#pragma once

#include "config/lumora/EnumText.h"

// Kinds named by number in the tables, the configuration assets and the save file. The numbers
// are data: they keep their values even where the numbering has gaps.
namespace Cfg::Lumora
{

// Group × 1000 + item; item 1 is the group's main body. The group is a numbering of its own,
// not the district kind: all eight screening rooms share group 6.
#define LUMORA_FACILITY_TYPES(X)                                                             \
    X(None, 0)                                                                               \
    X(EntranceSquareMainBody, 1001) X(EntranceSquareBusStation, 1002)                        \
    X(EntranceSquareDropOffPoint, 1003) X(EntranceSquareUndergroundTunnel, 1004)             \
    X(EntranceSquareSignboard, 1005) X(EntranceSquareDoll, 1006) X(EntranceSquareLED, 1007)  \
    X(EntranceSquareHotDog, 1008)                                                            \
    X(FoodCounterMainBody, 2001) X(FoodCounterCashier, 2002) X(FoodCounterCandyRack, 2003)   \
    X(FoodCounterPopcorn, 2004) X(FoodCounterBeverageMachine, 2005)                          \
    X(FoodCounterHotDog, 2006) X(FoodCounterLED, 2007) X(FoodCounterDecorate, 2008)          \
    X(FoodCounterCounter, 2009)                                                              \
    X(TicketCenterMainBody, 3001) X(TicketCenterCashier, 3002)                               \
    X(TicketCenterTicketMachine, 3003) X(TicketCenterPC, 3004) X(TicketCenterLED, 3005)      \
    X(TicketCenterCounter, 3006) X(TicketCenterDecorate, 3007)                               \
    X(HallMainBody, 4001) X(HallSeat, 4002) X(HallLED, 4003) X(HallDecorate, 4004)           \
    X(RestroomMainBody, 5001) X(RestroomToilet, 5002) X(RestroomWashbasin, 5003)             \
    X(RestroomHandDryer, 5004) X(RestroomPaperTowels, 5005) X(RestroomDecorate, 5006)        \
    X(ScreeningRoomMainBody, 6001) X(ScreeningRoomSeat, 6002)                                \
    X(ScreeningRoomProjector, 6003) X(ScreeningRoomScreen, 6004)                             \
    X(ScreeningRoomAudioEquipment, 6005) X(ScreeningRoomAC, 6006)                            \
    X(ScreeningRoomSoundproofing, 6007) X(ScreeningRoomOrdinaryDecorate, 6008)               \
    X(ScreeningRoomDecorate, 6009)                                                           \
    X(ArcadeHallMainBody, 7001) X(ArcadeHallExchangeMachine, 7002)                           \
    X(ArcadeHallGameConsole, 7003) X(ArcadeHallRacing, 7004) X(ArcadeHallFPS, 7005)          \
    X(ArcadeHallBasketball, 7006) X(ArcadeHallDancing, 7007) X(ArcadeHallCouch, 7008)        \
    X(ArcadeHallPrize, 7009) X(ArcadeHallDecorate, 7010)                                     \
    X(LoungeMainBody, 8001) X(LoungeMassageChair, 8002) X(LoungeBar, 8003)                   \
    X(LoungeBeverageFreezer, 8004) X(LoungeCouch, 8005) X(LoungeDecorate, 8006)              \
    X(ElectricRoomMainBody, 9001) X(ElectricRoomGenerator, 9002)                             \
    X(ElectricRoomBatteryPack, 9003)                                                         \
    X(SouvenirShopMainBody, 10001) X(SouvenirShopCashier, 10002)                             \
    X(SouvenirShopToyCounter, 10003) X(SouvenirShopSouvenirCounter, 10004)                   \
    X(SouvenirShopDollMachine, 10005) X(SouvenirShopDollCounter, 10006)                      \
    X(SouvenirShopCoinMachine, 10007) X(SouvenirShopCounter, 10008)                          \
    X(SouvenirShopDecorate, 10009)                                                           \
    X(KTVMainBody, 11001) X(KTVCompartment, 11002) X(KTVDanceFloor, 11003)                   \
    X(KTVAudioEquipment, 11004) X(KTVLight, 11005) X(KTVMicrophone, 11006)                   \
    X(KTVCouch, 11007) X(KTVBeverageMachine, 11008) X(KTVDecorate, 11009)
// Value 6002 becomes FacilityType::ScreeningRoomSeat, group 6 and item 2, and ToString gives
// "ScreeningRoomSeat". From group 10 on the numbers have five digits, so 10005 is group 10, item
// 5; the group is value / 1000, not the first digit. A number without an entry, such as 6500, can
// still be held by the type: EnumName returns null for it and ToString prints "6500". The entry
// names are also the printed texts, so renaming one changes the output. In the list above, each
// line but the last must end in a backslash, or the macro stops there.
LUMORA_DECLARE_ENUM(FacilityType, LUMORA_FACILITY_TYPES)

#define LUMORA_DISTRICT_TYPES(X)                                                          \
    X(None, 0) X(EntranceSquare, 100) X(FoodCounter, 101) X(TicketCenter, 102) X(Hall, 103) \
    X(Restroom, 104) X(ScreeningRoom1, 105) X(ScreeningRoom2, 106) X(ScreeningRoom3, 107) \
    X(ScreeningRoom4, 108) X(ScreeningRoom5, 109) X(ScreeningRoom6, 110)                  \
    X(ScreeningRoom7, 111) X(ScreeningRoom8, 112) X(ArcadeHall, 113) X(Lounge, 114)       \
    X(ElectricRoom, 115) X(SouvenirShop, 116) X(KTV, 117)
LUMORA_DECLARE_ENUM(DistrictType, LUMORA_DISTRICT_TYPES)

#define LUMORA_FACILITY_DATA_TYPES(X)                                                     \
    X(Tip, 0) X(Spending, 1) X(QueueTime, 2) X(Efficiency, 3) X(CostPower, 4)             \
    X(Traffic, 5) X(SpawnInterval, 6) X(Power, 7) X(UpCostCash, 8) X(UpCostTime, 9)       \
    X(UpCostDiamond, 10) X(Rating, 11) X(ReduceQueueTime, 12) X(TicketPrice, 13)          \
    X(Capacity, 14) X(End, 15)
LUMORA_DECLARE_ENUM(FacilityDataType, LUMORA_FACILITY_DATA_TYPES)

#define LUMORA_COLLECTION_TYPES(X) X(Diamond, 0) X(SeasonPass, 1)
LUMORA_DECLARE_ENUM(CollectionType, LUMORA_COLLECTION_TYPES)

#define LUMORA_GACHA_BOX_TYPES(X) X(Normal, 1) X(Rare, 2) X(SuperRare, 3)
LUMORA_DECLARE_ENUM(GachaBoxType, LUMORA_GACHA_BOX_TYPES)

#define LUMORA_SEASON_REWARD_TYPES(X)                                                     \
    X(Cash, 0) X(KeySuperRare, 1) X(KeyRare, 2) X(KeyCommon, 3) X(Marketing, 4)           \
    X(Diamond, 5) X(Movie, 6)
LUMORA_DECLARE_ENUM(SeasonRewardType, LUMORA_SEASON_REWARD_TYPES)

#define LUMORA_TASK_REWARD_TYPES(X)                                                       \
    X(Cash, 0) X(Diamond, 1) X(KeyCommon, 2) X(KeyRare, 3) X(KeySuperRare, 4)
LUMORA_DECLARE_ENUM(TaskRewardType, LUMORA_TASK_REWARD_TYPES)

#define LUMORA_TASK_TYPES(X)                                                              \
    X(BuildMainBody, 0) X(UpdateMainBody, 1) X(RateUpdate, 2) X(ScheduleMovie, 3)         \
    X(CustomerCount, 4) X(BuildMultiFacility, 5) X(UpdateMultiFacility, 6) X(AdTask, 7)
LUMORA_DECLARE_ENUM(TaskType, LUMORA_TASK_TYPES)

// Only the legacy elite rows use it.
#define LUMORA_ROAD_TYPES(X) X(None, 0) X(Business, 1) X(Sightseeing, 2) X(LongTrip, 3) X(City, 4)
LUMORA_DECLARE_ENUM(RoadType, LUMORA_ROAD_TYPES)

} // namespace Cfg::Lumora
