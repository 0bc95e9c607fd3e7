-- What the routines ask about a period.

CREATE OR REPLACE FUNCTION dba.existing_period(p_period integer) RETURNS dba.KVPeriod
LANGUAGE plpgsql STABLE AS $$
DECLARE
  period dba.KVPeriod;
BEGIN
  SELECT * INTO period FROM dba.KVPeriod WHERE PeriodID = p_period;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Period % has not been set up.', p_period;
  END IF;
  RETURN period;
END $$;

-- A change runs on into the later periods, so a closed period closes all before it.
CREATE OR REPLACE FUNCTION dba.closed_period_refusal(p_period integer) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT format('Period %s is closed, so nothing in it can be changed.', PeriodID)
          FROM dba.KVPeriod WHERE PeriodID >= p_period AND FA_Status <> 0 ORDER BY PeriodID LIMIT 1);
END $$;

CREATE OR REPLACE PROCEDURE dba.require_open_period(p_period integer)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM dba.existing_period(p_period);
  CALL dba.refuse(dba.closed_period_refusal(p_period));
END $$;

CREATE OR REPLACE PROCEDURE dba.require_date_in_period(p_what text, p_date date, p_period integer)
LANGUAGE plpgsql AS $$
DECLARE
  period dba.KVPeriod := dba.existing_period(p_period);
BEGIN
  IF p_date IS NULL OR p_date NOT BETWEEN period.StartDate AND period.EndDate THEN
    RAISE EXCEPTION 'The % must be between % and % for period %.',
      p_what, to_char(period.StartDate, 'DD-MM-YYYY'), to_char(period.EndDate, 'DD-MM-YYYY'), p_period;
  END IF;
END $$;

CREATE OR REPLACE VIEW dba.depreciated_balances AS
SELECT FA_ID, PeriodID FROM dba.FA_Balance WHERE Depr1 <> 0 OR Depr2 <> 0 OR DeprTax1 <> 0 OR DeprTax2 <> 0;

-- The periods whose balances have depreciation, told by their sums: depreciation is never negative, so a sum is zero
-- only when each of its balances is.
CREATE OR REPLACE VIEW dba.depreciated_periods AS
SELECT PeriodID FROM dba.FA_PeriodDepreciation WHERE (Depr1, Depr2, DeprTax1, DeprTax2) <> (0, 0, 0, 0);

-- The first period from p_period on that has depreciation, or null.
CREATE OR REPLACE FUNCTION dba.first_depreciated_period(p_period integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT min(PeriodID) FROM dba.depreciated_periods WHERE PeriodID >= p_period);
END $$;

-- Why the period's transactions are not all done with, if so, naming the first; with p_unapproved_only, of those
-- that wait for approval alone.
CREATE OR REPLACE FUNCTION dba.first_pending_refusal(p_period integer, p_transfers_too boolean,
                                                     p_unapproved_only boolean)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN Draft = 1
                THEN format('%s is still entering a transaction in period %s. Ask them to save or cancel it.',
                            coalesce(nullif(rtrim(EntryUser), ''), 'Somebody'), PeriodID)
              WHEN Approved = 0 THEN format('Transaction %s of period %s must be approved or voided first.',
                                            TrNo, PeriodID)
              ELSE format('Transaction %s of period %s must be posted first.', TrNo, PeriodID) END
  FROM dba.FA_Trans
  WHERE PeriodID = p_period AND Posted = 0 AND Void_ = 0
    AND (TransCode <> dba.transfer_kind() OR (p_transfers_too AND Approved = 0))
    AND (NOT p_unapproved_only OR (Approved = 0 AND Draft = 0))
  ORDER BY SiteID, Sys
  LIMIT 1
$$;

CREATE OR REPLACE FUNCTION dba.pending_transaction_refusal(p_period integer, p_transfers_too boolean)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT dba.first_pending_refusal(p_period, p_transfers_too, p_unapproved_only => false)
$$;

-- What the sign-on proposes on a day: the earliest open period, also one that starts later, since periods close in
-- their order and a closed one takes no work; only when none is open, the day's own, or else the last.
CREATE OR REPLACE FUNCTION dba.proposed_period(p_day date) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT min(PeriodID) FROM dba.KVPeriod WHERE FA_Status = 0),
                  (SELECT max(PeriodID) FROM dba.KVPeriod WHERE p_day BETWEEN StartDate AND EndDate),
                  (SELECT max(PeriodID) FROM dba.KVPeriod), 0)
$$;
COMMENT ON FUNCTION dba.proposed_period IS 'The period that the sign-on proposes on a day.';
