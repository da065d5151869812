#include "game/services/services_registry.h"

#include "engine/content/registry.h"
#include "game/remote/remote_services_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_service.h"
#include "game/services/orvu_analysis_manager.h"
#include "game/services/orvu_session_time_manager.h"
#include "game/services/remote_config_fetcher.h"

namespace engine::content {

template <>
struct EnumNames<DataType> {
    static constexpr std::pair<const char*, DataType> values[] = {
        {"NUMBER", DataType::NUMBER}, {"STRING", DataType::STRING}, {"BOOLEAN", DataType::BOOLEAN}, {"JSON", DataType::JSON}};
};

template <>
struct EnumNames<FetchVariableType> {
    static constexpr std::pair<const char*, FetchVariableType> values[] = {{"INT", FetchVariableType::INT},
                                                                           {"TEXT", FetchVariableType::TEXT},
                                                                           {"BOOL", FetchVariableType::BOOL},
                                                                           {"JASON", FetchVariableType::JASON}};
};

template <>
struct EnumNames<OrvuAnalysisManager::AnalyticsType> {
    using T = OrvuAnalysisManager::AnalyticsType;
    static constexpr std::pair<const char*, T> values[] = {
        {"ENGINE", T::ENGINE}, {"CLOUD", T::CLOUD}, {"SOCIAL", T::SOCIAL}, {"NONE", T::NONE}};
};

template <>
struct EnumNames<OrvuSessionTimeManager::SessionTimeMethods> {
    using T = OrvuSessionTimeManager::SessionTimeMethods;
    static constexpr std::pair<const char*, T> values[] = {{"TimedRoutine", T::TimedRoutine}, {"EveryFrame", T::EveryFrame}};
};

template <>
struct FieldCodec<RemoteData> {
    static const RecordCodec<RemoteData>& codec() {
        static const auto c = RecordCodec<RemoteData>()
                                  .member("name", &RemoteData::name)
                                  .member("type", &RemoteData::type)
                                  .member("DefaultValue_Number", &RemoteData::DefaultValue_Number)
                                  .member("DefaultValue_String", &RemoteData::DefaultValue_String)
                                  .member("DefaultValue_Boolean", &RemoteData::DefaultValue_Boolean)
                                  .member("DefaultValue_Json", &RemoteData::DefaultValue_Json)
                                  .member("receivers", &RemoteData::receivers);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(RemoteData& out, const nlohmann::json& v, ApplyContext& ctx) { codec().apply(out, v, ctx); }
};

template <>
struct FieldCodec<RemoteConfigVariable> {
    static const RecordCodec<RemoteConfigVariable>& codec() {
        static const auto c = RecordCodec<RemoteConfigVariable>()
                                  .member("variableName", &RemoteConfigVariable::variableName)
                                  .member("isSynced", &RemoteConfigVariable::isSynced)
                                  .member("fetchVariableType", &RemoteConfigVariable::fetchVariableType)
                                  .member("fetchVariableInt", &RemoteConfigVariable::fetchVariableInt)
                                  .member("fetchVariableBoal", &RemoteConfigVariable::fetchVariableBoal)
                                  .member("fetchVariableString", &RemoteConfigVariable::fetchVariableString)
                                  .member("fetchVariableJson", &RemoteConfigVariable::fetchVariableJson);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(RemoteConfigVariable& out, const nlohmann::json& v, ApplyContext& ctx) { codec().apply(out, v, ctx); }
};

}  // namespace engine::content

void registerServiceComponents(engine::content::ComponentRegistry& registry) {
    registry.add<RemoteServicesManager>()
        .field("isInstance", &RemoteServicesManager::isInstance)
        .field("fetchOnStart", &RemoteServicesManager::fetchOnStart)
        .field("remote_Data", &RemoteServicesManager::remote_Data)
        .method("FetchRemoteConfig", &RemoteServicesManager::FetchRemoteConfig);
    registry.add<RemoteConfigFetcher>()
        .field("hasPluginRemoteConfig", &RemoteConfigFetcher::hasPluginRemoteConfig)
        .field("initialWaitForWait", &RemoteConfigFetcher::initialWaitForWait)
        .field("remoteConfigVariables", &RemoteConfigFetcher::remoteConfigVariables)
        .field("onDataFetchedComplete", &RemoteConfigFetcher::onDataFetchedComplete)
        .field("onDataFetchedFailed", &RemoteConfigFetcher::onDataFetchedFailed)
        .method("FetchRemoteConfig", &RemoteConfigFetcher::FetchRemoteConfig)
        .method("updateDataFromPref", &RemoteConfigFetcher::updateDataFromPref);
    registry.add<OrvuAnalysisManager>()
        .field("analyticsType", &OrvuAnalysisManager::analyticsType)
        .field("OnCloudInitialized", &OrvuAnalysisManager::OnCloudInitialized)
        .field("sendAnalytics", &OrvuAnalysisManager::sendAnalytics)
        .method("SendDevicModel", &OrvuAnalysisManager::SendDevicModel)
        .method("AdAnalysis", &OrvuAnalysisManager::AdAnalysis);
    registry.add<OrvuSessionTimeManager>()
        .field("sessionTimeMethod", &OrvuSessionTimeManager::sessionTimeMethod)
        .field("maxSessionThreshold", &OrvuSessionTimeManager::maxSessionThreshold);
    registry.add<AnalyticsManager>().field("TimeSpentAnalytics", &AnalyticsManager::TimeSpentAnalytics);
    registry.add<GameService>()
        .field("environment", &GameService::environment)
        .field("OnInitializeComplete", &GameService::OnInitializeComplete);
}
