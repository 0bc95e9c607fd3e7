-- Migrations 006 and 007 were changed after databases had been made with them. This brings such a database to what
-- they make today; on any other it changes nothing.

-- A balance's period is kept by a trigger on KVPeriod, which is quicker than a foreign key.
ALTER TABLE dba.FA_Balance DROP CONSTRAINT IF EXISTS fa_balance_periodid_fkey;

-- Added later, under the names that a fresh install gives them.
CREATE INDEX IF NOT EXISTS fa_item_alternateid_fa_id_idx ON dba.FA_Item (AlternateID, FA_ID);
CREATE INDEX IF NOT EXISTS fa_item_upper_idx1 ON dba.FA_Item (upper(Description) text_pattern_ops);
CREATE INDEX IF NOT EXISTS fa_item_upper_idx2 ON dba.FA_Item (upper(AlternateID) text_pattern_ops);
CREATE INDEX IF NOT EXISTS fa_item_in_service ON dba.FA_Item (FA_ID) WHERE Added = 1 AND Disposed = 0;
CREATE INDEX IF NOT EXISTS fa_item_deptid_fa_id_idx ON dba.FA_Item (DeptID, FA_ID);
CREATE INDEX IF NOT EXISTS fa_item_locationid_fa_id_idx ON dba.FA_Item (LocationID, FA_ID);
CREATE INDEX IF NOT EXISTS fa_item_caretakerid_fa_id_idx ON dba.FA_Item (CaretakerID, FA_ID);
CREATE INDEX IF NOT EXISTS fa_trans_unposted ON dba.FA_Trans (PeriodID, SiteID, Sys) WHERE Posted = 0 AND Void_ = 0;

-- Redefined later: built again only where the database has the earlier form, which had two key columns, and one
-- column included beside the key.
DO $$
BEGIN
  IF (SELECT indnkeyatts <> 1 FROM pg_index WHERE indexrelid = 'dba.fa_item_not_added'::regclass) THEN
    DROP INDEX dba.fa_item_not_added;
    CREATE INDEX fa_item_not_added ON dba.FA_Item (FA_ID) WHERE Added = 0;
  END IF;
  IF (SELECT indnatts <> indnkeyatts FROM pg_index WHERE indexrelid = 'dba.fa_balance_depreciated'::regclass) THEN
    DROP INDEX dba.fa_balance_depreciated;
    CREATE INDEX fa_balance_depreciated ON dba.FA_Balance (PeriodID)
      WHERE Depr1 <> 0 OR Depr2 <> 0 OR DeprTax1 <> 0 OR DeprTax2 <> 0;
  END IF;
END $$;

INSERT INTO dba.schema_version VALUES (13);
