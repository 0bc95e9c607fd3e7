-- What closing compares with the ledger, kept as the balances change: adding up a million of them would make the
-- closing checks take longer than the closing itself.

CREATE TABLE dba.FA_PeriodDepreciation (
  PeriodID integer PRIMARY KEY,
  Depr1    numeric NOT NULL, Depr2    numeric NOT NULL,
  DeprTax1 numeric NOT NULL, DeprTax2 numeric NOT NULL
);
COMMENT ON TABLE dba.FA_PeriodDepreciation
  IS 'period depreciation: the sums of the period''s balances, kept by a trigger on FA_Balance.';

-- Until the upgrade has put the trigger in place, no other client may write a balance that the sums would miss.
LOCK TABLE dba.FA_Balance IN SHARE ROW EXCLUSIVE MODE;
INSERT INTO dba.FA_PeriodDepreciation
SELECT PeriodID, coalesce(sum(Depr1), 0), coalesce(sum(Depr2), 0),
       coalesce(sum(DeprTax1), 0), coalesce(sum(DeprTax2), 0)
FROM dba.FA_Balance GROUP BY PeriodID;

-- Closing looks for a posted transaction without its journal.
CREATE INDEX IF NOT EXISTS fa_trans_posted ON dba.FA_Trans (PeriodID, TrNo) WHERE Posted = 1;

INSERT INTO dba.schema_version VALUES (12);
