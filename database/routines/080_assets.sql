-- What may not be done to an asset, and what its going into service does.

-- Why a transaction cannot act on this asset in its period, if so.
CREATE OR REPLACE FUNCTION dba.asset_in_service_refusal(t dba.FA_Trans, i dba.FA_Item) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN i.EntityID <> t.EntityID
      THEN format('Asset %s belongs to entity %s, not to %s.', i.FA_ID, i.EntityID, t.EntityID)
    WHEN i.Added = 0 THEN format('Asset %s has not been added yet.', i.FA_ID)
    WHEN i.Disposed = 1 THEN format('Asset %s has been disposed of.', i.FA_ID)
    WHEN date_trunc('month', i.Date_Added) > t.TrDate
      THEN format('Asset %s was added in a later period than that of transaction %s.', i.FA_ID, t.TrNo)
  END
$$;

CREATE OR REPLACE TRIGGER guard_new_state BEFORE INSERT ON dba.FA_Item FOR EACH ROW
WHEN (dba.sent_by_client()
      AND (NEW.Added = 1 OR NEW.Disposed = 1 OR NEW.Qty <> 0 OR NEW.Date_Released IS NOT NULL))
EXECUTE FUNCTION dba.refuse_write('A new asset gets its state and quantity from an approved addition.');

-- The day on which an asset that was added under construction goes into service: the day on which the box
-- is cleared, but never before its addition.
CREATE OR REPLACE FUNCTION dba.in_service_day(p_date_added date) RETURNS date
LANGUAGE sql STABLE AS $$
  SELECT greatest(current_date, p_date_added)
$$;

CREATE OR REPLACE FUNCTION dba.guard_asset_change() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  changed text[] := dba.changed_columns(to_jsonb(OLD), to_jsonb(NEW));
  -- Only this save may give an added asset its Date to FA, and only the day that put_in_service sets.
  released boolean := OLD.Added = 1 AND OLD.UnderCons <> 0 AND NEW.UnderCons = 0;
BEGIN
  IF changed && '{added, date_acquired, originalprice, orgcurrencyid, qty, disposed, date_disposed, date_added,
                  addedqty, openbal_, date_released}' THEN
    RAISE EXCEPTION 'The state, quantity and price of asset % change only through its transactions.', OLD.FA_ID;
  ELSIF released AND 'date_to_fa' = ANY (changed)
        AND NEW.Date_To_FA IS DISTINCT FROM dba.in_service_day(OLD.Date_Added) THEN
    RAISE EXCEPTION 'Asset % goes into service on %, the day on which Under Construction is cleared, so it cannot '
                    'be given another Date to FA.', OLD.FA_ID, to_char(dba.in_service_day(OLD.Date_Added), 'DD-MM-YYYY');
  ELSIF OLD.Added = 1 AND (changed && '{entityid, unitid, depreciate, ageinmo, ageinmotax, deprmtd, deprmtdtax,
                                        annualized, fv_comm1, fv_comm2, fv_tax1, fv_tax2}'
                           OR NOT released AND 'date_to_fa' = ANY (changed)) THEN
    RAISE EXCEPTION 'Asset % has been added, so its entity, unit and depreciation settings cannot be changed.',
      OLD.FA_ID;
  -- Its journals stand on the accounts and cost centers that these name.
  ELSIF OLD.Added = 1 AND changed && '{glgroupid, categoryid}' THEN
    RAISE EXCEPTION 'Asset % has been added, so its GL group and category cannot be changed.', OLD.FA_ID;
  ELSIF OLD.Added = 1 AND changed && '{deptid, locationid, caretakerid}' THEN
    RAISE EXCEPTION 'Asset % has been added, so only an approved transfer can move it to another department, '
                    'location or caretaker.', OLD.FA_ID;
  ELSIF OLD.Added = 1 AND OLD.UnderCons = 0 AND NEW.UnderCons <> 0 THEN
    RAISE EXCEPTION 'Asset % has been added, so it cannot be put under construction.', OLD.FA_ID;
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER guard_change BEFORE UPDATE ON dba.FA_Item FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_asset_change();

-- An asset that was added under construction goes into service on the day that the box is cleared, so
-- that its life starts then and not at its addition. A run of that day's period or a later one left the
-- asset out and would keep its figure, so the box waits for the run's cancellation. The form asks first.
CREATE OR REPLACE FUNCTION dba.release_refusal(p_asset bpchar, p_date_added date) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT format('Asset %s cannot be put into service before the depreciation of period %s is cancelled.',
                p_asset, depreciated)
  FROM (SELECT dba.first_depreciated_period(PeriodID) AS depreciated FROM dba.KVPeriod
        WHERE dba.in_service_day(p_date_added) BETWEEN StartDate AND EndDate) first
  WHERE depreciated IS NOT NULL
$$;

CREATE OR REPLACE FUNCTION dba.put_in_service() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.refuse(dba.release_refusal(OLD.FA_ID, OLD.Date_Added));
  NEW.Date_To_FA := dba.in_service_day(OLD.Date_Added);
  NEW.Date_Released := NEW.Date_To_FA;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER put_in_service BEFORE UPDATE OF UnderCons ON dba.FA_Item FOR EACH ROW
WHEN (dba.sent_by_client() AND OLD.Added = 1 AND OLD.UnderCons <> 0 AND NEW.UnderCons = 0)
EXECUTE FUNCTION dba.put_in_service();

-- The day from which a run counts an asset's life. The legacy rule starts an opening balance's at its acquisition,
-- unless it was released from under construction.
CREATE OR REPLACE FUNCTION dba.first_day_of_life(p_legacy boolean, p_opening integer, p_acquired date,
                                                 p_released date, p_to_fa date, p_added date) RETURNS date
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_legacy AND p_opening = 1 AND p_released IS NULL THEN p_acquired
              ELSE coalesce(p_to_fa, p_added) END
$$;
