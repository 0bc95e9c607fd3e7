-- One lock for the books.
--
-- Whoever writes to the books holds it until the end of the database transaction: routines take it
-- first, and plain statements take it in a trigger before they touch a row. So a check still holds
-- when its write follows, and writers cannot deadlock. Readers never wait. A write takes a few
-- milliseconds; only the period-end runs hold the lock for longer, and they must run alone anyway.

CREATE OR REPLACE PROCEDURE dba.lock_books()
LANGUAGE plpgsql AS $$
BEGIN
  -- At a higher level the checks would not see what the last holder of the lock has written.
  IF current_setting('transaction_isolation') <> 'read committed' THEN
    RAISE EXCEPTION 'The books can be changed only at the isolation level READ COMMITTED.';
  END IF;
  PERFORM pg_advisory_xact_lock(7000, 0);
END $$;

CREATE OR REPLACE FUNCTION dba.lock_books_for_statement() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.lock_books();
  RETURN NULL;
END $$;

DO $$
DECLARE
  target record;
BEGIN
  FOR target IN
    SELECT name, 'INSERT OR UPDATE OR DELETE' AS events
    FROM unnest('{FA_Item, FA_ItemAdditionalRemarks, FA_Balance, FA_Trans, FA_TransDtl, FA_TransApproval,
                  KVAdditionalRemarks, KVAdditionalRemarksDetail, KVPeriod, GLTRHdr, GLTRDtl, FA_GLGroup,
                  FA_GLGroupDtl}'::text[]) name
    UNION ALL
    -- A changed id is followed into the books, so it must wait for them before it locks its own row.
    SELECT name, 'DELETE OR UPDATE OF ' || id
    FROM (VALUES ('FA_Category', 'CategoryID'), ('FA_Group', 'GroupID'), ('FA_Location', 'LocationID'),
                 ('FA_Department', 'DeptID'), ('FA_TRType', 'TrType'), ('KVEmployee', 'EmployeeID'))
         AS reference(name, id)
  LOOP
    EXECUTE format('CREATE OR REPLACE TRIGGER books_lock BEFORE %s ON dba.%s
                    EXECUTE FUNCTION dba.lock_books_for_statement()', target.events, target.name);
  END LOOP;
END $$;
