-- The schemas, the record of migrations, and the column types that every table uses.
-- No table or column is named with a reserved word, so no name needs quotes.

-- However the files are run, what they name is found where no other role can put a name: the install's session
-- keeps this path to its end.
SET search_path = pg_catalog, dba, pg_temp;

CREATE SCHEMA dba;
CREATE SCHEMA sec;

CREATE TABLE dba.schema_version (version integer PRIMARY KEY);
COMMENT ON TABLE dba.schema_version IS 'migrations: each file of the schema records its number here.';

-- All text is bpchar, because trailing blanks must not count (logins arrive padded). It is unbounded
-- and checked, because bpchar(n) would pad what it stores. Lengths are in characters.
--
--   id<n>    a key, or a reference to one. Never blank: a missing reference is null. It sorts by
--            "C", so that a range of ids means the same on every server.
--   text<n>  anything else. Blank by default.
--
-- A key that users type has DEFAULT '', so that leaving it out earns the sentence of id_not_blank.
DO $$
DECLARE
  size integer;
BEGIN
  FOREACH size IN ARRAY ARRAY[2, 3, 5, 10, 12, 15, 30, 80, 100] LOOP
    EXECUTE format($sql$
      CREATE DOMAIN dba.id%1$s AS bpchar COLLATE "C"
        CONSTRAINT id_not_blank CHECK (VALUE <> '')
        CONSTRAINT id%1$s_length CHECK (length(VALUE) <= %1$s);
      COMMENT ON CONSTRAINT id_not_blank ON DOMAIN dba.id%1$s IS 'The ID must not be blank.';
      COMMENT ON CONSTRAINT id%1$s_length ON DOMAIN dba.id%1$s
        IS 'The ID must not be longer than %1$s characters.';
    $sql$, size);
  END LOOP;

  FOREACH size IN ARRAY ARRAY[1, 4, 10, 12, 19, 20, 25, 40, 50, 80, 100, 255, 1000] LOOP
    EXECUTE format($sql$
      CREATE DOMAIN dba.text%1$s AS bpchar DEFAULT ''
        CONSTRAINT text%1$s_length CHECK (length(VALUE) <= %1$s);
      COMMENT ON CONSTRAINT text%1$s_length ON DOMAIN dba.text%1$s
        IS 'The text must not be longer than %1$s characters.';
    $sql$, size);
  END LOOP;
END $$;

CREATE DOMAIN dba.flag AS smallint DEFAULT 0 CONSTRAINT flag_value CHECK (VALUE IN (0, 1));
COMMENT ON CONSTRAINT flag_value ON DOMAIN dba.flag IS 'A flag must be 0 or 1.';

-- Money, and every other number with a fraction.
CREATE DOMAIN dba.amount AS numeric(19, 4) DEFAULT 0;

INSERT INTO dba.schema_version VALUES (1);
