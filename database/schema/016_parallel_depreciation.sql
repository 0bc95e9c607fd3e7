-- A depreciation run works its figures out in parallel workers, and writes them after.

-- What a month's depreciation rates depend on: the start of an asset's life and its settings in both books.
CREATE TYPE dba.depreciation_settings AS (
  life_start date, Annualized smallint, DeprMtd bpchar, AgeInMo numeric, DeprMtdTax bpchar, AgeInMoTax numeric
);

-- The rates of a month for the assets of those settings, in the commercial and the tax book.
CREATE TYPE dba.depreciation_rate AS (
  settings dba.depreciation_settings, on_rest numeric, on_book numeric, tax_on_rest numeric, tax_on_book numeric
);

-- The planner gives a table as many workers as the logarithm of its size allows: three for a million balances. The
-- one statement that reads them all, and the assets, takes twice as long with three as with eight. Other statements
-- are still bounded by max_parallel_workers_per_gather.
ALTER TABLE dba.FA_Balance SET (parallel_workers = 8);
ALTER TABLE dba.FA_Item SET (parallel_workers = 8);

INSERT INTO dba.schema_version VALUES (16);
