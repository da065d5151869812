-- The analytics store: one row per event, as the game uploads them (one JSON object a line,
-- INSERT ... FORMAT JSONEachRow). ClickHouse 18.16 (Debian 12's) deduplicates inserts only
-- for replicated tables, so exactly-once is the table's: a ReplacingMergeTree keyed by the
-- event's id (device_id, seq) keeps one row per id when its parts merge. A batch sent twice
-- is two rows until then: count with FINAL (or uniqExact(device_id, seq)), or run
-- OPTIMIZE TABLE minigolf.events FINAL first. The partition is the client time's month,
-- which a resent event keeps, so its copies always meet in one partition.
CREATE DATABASE IF NOT EXISTS minigolf;

CREATE TABLE IF NOT EXISTS minigolf.events
(
    device_id String,                        -- the install id of the game's data folder
    seq UInt64,                              -- the event's number on that device, from 1
    sink String,                             -- 'cloud' or 'engine': the service it was sent to
    name String,                             -- the event name, e.g. 'levels_new'
    parameters String,                       -- its parameters as a JSON object
    client_time DateTime('UTC'),             -- when the game logged it (device clock)
    client_ms UInt16,                        -- and the millisecond
    dropped_before UInt32,                   -- events the full queue dropped just before this one
    receive_time DateTime('UTC') DEFAULT now()
)
ENGINE = ReplacingMergeTree()
PARTITION BY toYYYYMM(client_time)
ORDER BY (device_id, seq);
