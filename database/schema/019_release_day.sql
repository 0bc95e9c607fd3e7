-- The day on which an asset that was added under construction went into service. Its life starts then under any
-- rule, also where an opening balance's life would start at its acquisition.

ALTER TABLE dba.FA_Item ADD COLUMN IF NOT EXISTS Date_Released date;

INSERT INTO dba.schema_version VALUES (19);
