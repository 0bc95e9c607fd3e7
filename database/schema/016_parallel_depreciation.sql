-- A depreciation run works its figures out in parallel workers, and writes them after.

-- What a month's depreciation rates depend on: the start of an asset's life and its settings in both books.
CREATE TYPE dba.depreciation_settings AS (
  life_start date, Annualized smallint, DeprMtd bpchar, AgeInMo numeric, DeprMtdTax bpchar, AgeInMoTax numeric
);

-- The rates of a month for the assets of those settings, in the commercial and the tax book.
CREATE TYPE dba.depreciation_rate AS (
  settings dba.depreciation_settings, on_rest numeric, on_book numeric, tax_on_rest numeric, tax_on_book numeric
);

-- The planner gives a scan as many workers as the logarithm of the table's size allows: three or four for a million
-- rows. The one statement that reads all balances of a period, and the assets, took twice as long with those as with
-- eight. The setting holds for every session, and lets the planner consider workers for a table of any size; it
-- still takes them only where they cost less, and no more than the server's max_parallel_workers_per_gather, unless a
-- session or a routine asks for more.
ALTER TABLE dba.FA_Balance SET (parallel_workers = 8);
ALTER TABLE dba.FA_Item SET (parallel_workers = 8);

INSERT INTO dba.schema_version VALUES (16);
