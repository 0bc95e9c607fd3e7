-- Converting amounts between currencies.

CREATE OR REPLACE FUNCTION dba.company_currency(p_number integer) RETURNS bpchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  currency bpchar := (SELECT Value FROM dba.KVConfig WHERE Name = ('CCY' || p_number)::bpchar);
BEGIN
  IF coalesce(currency, '') = '' THEN
    RAISE EXCEPTION 'Company currency % is not set: KVConfig needs the value CCY%.', p_number, p_number;
  END IF;
  RETURN currency;
END $$;

CREATE OR REPLACE FUNCTION dba.exchange_rate(p_rate_id integer, p_currency bpchar) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  found_rate numeric := (SELECT Rate FROM dba.KVXRate WHERE XRPeriod = p_rate_id AND CurrencyID = p_currency);
BEGIN
  IF found_rate IS NULL AND p_currency <> dba.company_currency(1) THEN
    RAISE EXCEPTION 'Rate ID % has no rate for the currency %.', p_rate_id, p_currency::text;
  END IF;
  RETURN coalesce(found_rate, 1);
END $$;

CREATE OR REPLACE FUNCTION dba.Curr_Conv(p_rate_id integer, p_from bpchar, p_to bpchar, p_amount numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- Forms convert while they are still half filled.
  IF coalesce(p_from, '') = '' OR coalesce(p_to, '') = '' OR coalesce(p_amount, 0) = 0 THEN
    RETURN 0;
  ELSIF p_from = p_to THEN
    RETURN round(p_amount, 4);
  ELSIF coalesce(p_rate_id, 0) = 0 THEN
    RETURN 0;
  END IF;
  -- A quotient has as many places as its dividend, and these must outlast the rounding.
  RETURN round(round(p_amount * dba.exchange_rate(p_rate_id, p_from), 24) / dba.exchange_rate(p_rate_id, p_to), 4);
END $$;
COMMENT ON FUNCTION dba.Curr_Conv IS 'Converts an amount at the rates of a rate ID, to 4 places.';
