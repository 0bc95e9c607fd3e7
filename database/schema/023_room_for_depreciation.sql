-- A period's balances are written once more after they are made, when the period is depreciated. With half of each
-- page free, the new version of a row stays on its page and no index entry is written for it, since no index names the
-- columns that change (015). Measured at 1,000,000 assets, the run's write of its figures took 4.4 to 4.8 s in place
-- of 9 to 10 s; a period's balances take 371 MB in place of 166 MB. Rows made before keep their pages.
ALTER TABLE dba.FA_Balance SET (fillfactor = 50);

INSERT INTO dba.schema_version VALUES (23);
