-- Questions the game's owner asks of the store (scripts/analytics-server --query FILE, or
-- clickhouse-client --port NATIVE_PORT --multiquery < this file). FINAL keeps one row per
-- event id even before the table's parts have merged.

-- Levels started against completed, by level (1-based).
SELECT
    level,
    countIf(kind = 'started') AS started,
    countIf(kind = 'completed') AS completed,
    round(completed / started, 3) AS completion
FROM
(
    SELECT
        if(visitParamHas(parameters, 'started'), 'started', 'completed') AS kind,
        toUInt32OrZero(concat(visitParamExtractString(parameters, 'started'),
                              visitParamExtractString(parameters, 'completed'))) AS level
    FROM minigolf.events FINAL
    WHERE name = 'levels_new'
)
GROUP BY level
ORDER BY level
FORMAT PrettyCompactNoEscapes;

-- Rewarded ads watched per day (opened, by the device's UTC day), and on how many devices.
SELECT
    toDate(client_time) AS day,
    count() AS rewarded_ads,
    uniqExact(device_id) AS devices
FROM minigolf.events FINAL
WHERE name = 'Ads_Analysis' AND visitParamExtractString(parameters, 'Ads') IN ('REWARDED', 'REWARDED_INTERSTITIAL')
GROUP BY day
ORDER BY day
FORMAT PrettyCompactNoEscapes;

-- Events the devices' full queues dropped, per day.
SELECT toDate(client_time) AS day, sum(dropped_before) AS dropped
FROM minigolf.events FINAL
GROUP BY day
HAVING dropped > 0
ORDER BY day
FORMAT PrettyCompactNoEscapes;
