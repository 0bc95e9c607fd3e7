-- No index names the balances' depreciation, so that a run over a million of them writes no index entries for it.
-- Whether a period has depreciation is read from its sums instead, which are zero only when every balance's is, since
-- depreciation is never negative.

ALTER TABLE dba.FA_Balance ADD CONSTRAINT depreciation_not_negative
  CHECK (Depr1 >= 0 AND Depr2 >= 0 AND DeprTax1 >= 0 AND DeprTax2 >= 0);
COMMENT ON CONSTRAINT depreciation_not_negative ON dba.FA_Balance IS 'Depreciation must not be negative.';

DROP INDEX dba.fa_balance_depreciated;

COMMENT ON TABLE dba.FA_PeriodDepreciation
  IS 'period depreciation: the sums of the period''s balances, kept as the balances are written.';

-- What a run books, summed by where the assets stood: the journals are written from it, and the period's sums.
CREATE TYPE dba.depreciation_total AS (
  EntityID dba.id10, GLGroupID dba.id10, CategoryID dba.id10, GroupID dba.id10, DeptID dba.id10, LocationID dba.id10,
  Depr1 numeric, Depr2 numeric, DeprTax1 numeric, DeprTax2 numeric
);

-- The run now returns its totals, and finds the assets without accounts in the same pass.
DROP PROCEDURE IF EXISTS dba.depreciate_balances(integer, boolean);
DROP PROCEDURE IF EXISTS dba.log_assets_without_accounts(integer, bpchar);
DROP PROCEDURE IF EXISTS dba.write_depreciation_journals(dba.GLTRHdr);
DROP FUNCTION IF EXISTS dba.depreciation_entries(integer);

INSERT INTO dba.schema_version VALUES (15);
